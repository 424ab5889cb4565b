#pragma once

#include <cstdint>

namespace runtime {

/// The memory that this process holds.
struct Memory {
    std::int64_t privateBytes = 0;
    /// With what it shares with other processes.
    std::int64_t totalBytes = 0;

    [[nodiscard]] static Memory measure();
    /// Gives freed memory back to the system, so that a peak does not stay.
    static void releaseUnused();
};

} // namespace runtime
