#include "server/ForwardClock.h"

namespace brivio::server {

ForwardClock::ForwardClock(std::function<runtime::Date()> wall, std::function<runtime::Millis()> steady)
    : wall_(std::move(wall))
    , steady_(std::move(steady))
    , last_(wall_())
    , lastSteady_(steady_())
{
}

runtime::Date ForwardClock::now()
{
    const std::scoped_lock lock(mutex_);
    const runtime::Millis steady = steady_();
    const runtime::Millis passed = std::max(steady - std::exchange(lastSteady_, steady), runtime::Millis(0));
    // What each call leaves out of its hundredth is carried to the next, so that calls a few milliseconds apart slow
    // the clock as much as rare ones.
    withheld_ += passed;
    const runtime::Date ahead = last_ + passed - withheld_ / catchUpShare;
    withheld_ %= catchUpShare;
    const runtime::Date wall = wall_();
    if (ahead <= wall) {
        withheld_ = {};
        return last_ = wall;
    }
    return last_ = ahead;
}

void ForwardClock::holdAtLeast(runtime::Date floor)
{
    const std::scoped_lock lock(mutex_);
    last_ = std::max(last_, floor);
}

} // namespace brivio::server
