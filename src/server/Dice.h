#pragma once

#include <QString>

#include <algorithm>
#include <mutex>
#include <random>

namespace brivio::server {

/// The server's own randomness, apart from that of a game in the same process. Not for secrets. Requests share it, so
/// each draw holds a short lock; one thread alone, as in a test, draws the same sequence every time.
class Dice {
public:
    void seed(std::uint64_t seed, int launch);

    /// Both ends included.
    [[nodiscard]] int between(int lowest, int highest);
    [[nodiscard]] bool chance(double probability);
    /// Sixteen hexadecimal digits.
    [[nodiscard]] QString newId();

    template<class T>
    [[nodiscard]] T oneOf(const std::vector<T>& choices)
    {
        return choices.at(between(0, static_cast<int>(choices.size()) - 1));
    }

    void shuffle(auto& list)
    {
        const std::scoped_lock lock(mutex_);
        std::shuffle(list.begin(), list.end(), engine_);
    }

private:
    std::mutex mutex_;
    std::mt19937_64 engine_;
};

} // namespace brivio::server
