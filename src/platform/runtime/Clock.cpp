/*
 * Gives the wall clock and the time elapsed, from the system or from a clock moved by hand. Once
 * ManualClock::start() has filled `manual`, both readings come from it. advance() moves it in
 * steps and runs the timers due on the way.
 */
#include "platform/runtime/Clock.h"

#include "platform/runtime/Timer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace runtime {

namespace {

struct ManualTime {
    Date origin;
    Millis elapsed;
};

std::optional<ManualTime> manual;

Millis sinceBoot()
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::floor<Millis>(std::chrono::nanoseconds(time.tv_nsec));
}

const Millis processStart = sinceBoot();

} // namespace

Millis fromSeconds(double seconds)
{
    constexpr double limit = 1e15;
    // NaN is caught first, as clamp() would let it through; the limit keeps the result within
    // llround()'s range.
    return Millis(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * 1000, -limit, limit)));
}

double toSeconds(Millis duration)
{
    return std::chrono::duration<double>(duration).count();
}

Date Clock::now()
{
    return manual ? manual->origin + manual->elapsed : std::chrono::floor<Millis>(std::chrono::system_clock::now());
}

Millis Clock::elapsed()
{
    return manual ? manual->elapsed : sinceBoot() - processStart;
}

void ManualClock::start(Date now)
{
    const Millis elapsed = manual ? manual->elapsed : Millis(0);
    // Starting again changes the date but not the elapsed time: after 5 s, a start at 12:00:00
    // sets the origin to 11:59:55.
    manual = {now - elapsed, elapsed};
}

void ManualClock::advance(Millis duration)
{
    // Throws if start() has not been called.
    const Millis end = manual.value().elapsed + duration;
    // The next timer is looked up afresh each round, since a callback may add or stop timers.
    for (auto due = TimerQueue::nextDue(); due && *due <= end; due = TimerQueue::nextDue()) {
        // An overdue timer must not turn the clock back.
        manual->elapsed = std::max(manual->elapsed, *due);
        TimerQueue::runDue();
    }
    manual->elapsed = std::max(manual->elapsed, end);
}

} // namespace runtime
