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
    /// Keeps this thread's draws while it lives, and gives the same ones again after replay(): a call that runs a
    /// second time, as a writer, then draws as if it had run once.
    class Tape {
    public:
        Tape();
        Tape(const Tape&) = delete;
        Tape& operator=(const Tape&) = delete;
        ~Tape();

        void replay() { position_ = 0; }

    private:
        friend class Dice;

        std::vector<std::uint64_t> draws_;
        std::size_t position_ = 0;
    };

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

    void shuffle(auto& list) { std::shuffle(list.begin(), list.end(), Source{*this}); }

private:
    /// The shared engine as seen through this thread's tape.
    struct Source {
        using result_type = std::mt19937_64::result_type;

        static constexpr result_type min() { return std::mt19937_64::min(); }
        static constexpr result_type max() { return std::mt19937_64::max(); }
        result_type operator()() { return dice.draw(); }

        Dice& dice;
    };

    [[nodiscard]] std::uint64_t draw();

    std::mutex mutex_;
    std::mt19937_64 engine_;
};

} // namespace brivio::server
