#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace runtime {

/// The game's randomness, which a test can repeat. Not for secrets.
class Random {
public:
    static void seed(std::uint64_t seed);
    /// From 0 up to, but not including, 1.
    [[nodiscard]] static double real();
    /// From 0 to count - 1; 0 when there is nothing to choose from.
    [[nodiscard]] static int below(int count);
    [[nodiscard]] static std::mt19937_64& engine();

    template<class List>
    static void shuffle(List& list)
    {
        std::shuffle(list.begin(), list.end(), engine());
    }
};

} // namespace runtime
