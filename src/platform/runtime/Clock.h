#pragma once

#include "platform/amf/Value.h"

#include <chrono>

namespace runtime {

using Date = amf::Date;
using Millis = std::chrono::milliseconds;

/// Rounds a real number of seconds; NaN gives 0 and the extremes saturate.
[[nodiscard]] Millis fromSeconds(double seconds);
[[nodiscard]] double toSeconds(Millis duration);

class Clock {
public:
    /// The device's wall clock.
    [[nodiscard]] static Date now();
    /// The time since the process started. It counts through suspend and never goes back.
    [[nodiscard]] static Millis elapsed();
};

/// The clock of tests and of the pilot: time moves only when it is told to.
class ManualClock {
public:
    /// Takes over from the real clock, or sets the wall clock again.
    static void start(Date now);
    /// Moves both clocks forward, firing each timer at its own moment. Zero fires what is due.
    static void advance(Millis duration = {});
};

} // namespace runtime
