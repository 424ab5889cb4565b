/*
 * Works out scroll positions as plain numbers, without touching any display object. resist() and
 * unresist() convert between where the finger has pulled to and where the content is shown, and
 * thrown() and thrownToPage() turn a release speed into a glide. Speedometer supplies that speed
 * from the positions it was fed.
 */
#include "platform/ui/ScrollMotion.h"

namespace ui {

namespace {

constexpr double ELASTICITY = 0.5;
constexpr double THROW_SECONDS = 1.2;
constexpr double SETTLE_SECONDS = 0.4;
constexpr double OVERSHOOT_SECONDS = 0.03;
constexpr double MAX_OVERSHOOT_IN_PAGES = 0.12;
constexpr double FLICK_IN_PAGES_A_SECOND = 0.8;
constexpr double SLOWEST_THROW = 40;
constexpr runtime::Millis SPEED_WINDOW{100};

// A cubic ease-out starts at three times its average speed.
constexpr double START_SPEED_RATIO = 3;

} // namespace

double ScrollRange::clamp(double position) const
{
    return std::clamp(position, 0.0, max);
}

double ScrollRange::resist(double fingerPosition) const
{
    // Half of the way beyond an edge is kept: with a max of 100, a finger at 140 shows the content
    // at 120, and unresist() turns 120 back into 140. Within the range both return the position
    // unchanged.
    return std::lerp(clamp(fingerPosition), fingerPosition, elastic ? ELASTICITY : 0);
}

double ScrollRange::unresist(double position) const
{
    return std::lerp(clamp(position), position, 1 / ELASTICITY);
}

int ScrollRange::pageAt(double position) const
{
    return page >= 1 ? qRound(clamp(position) / page) : 0;
}

Glide ScrollRange::thrown(double position, double speed) const
{
    // Content that is already pulled past an edge goes back to it, whatever the speed.
    if (position != clamp(position))
        return {clamp(position), SETTLE_SECONDS};
    if (std::abs(speed) < SLOWEST_THROW)
        return {position, 0};
    const double overshoot = elastic ? std::min(std::abs(speed) * OVERSHOOT_SECONDS, page * MAX_OVERSHOOT_IN_PAGES) : 0;
    const double target = std::clamp(position + speed * THROW_SECONDS / START_SPEED_RATIO, -overshoot, max + overshoot);
    // Chosen so that the glide starts at the finger's speed. From 100 at 500 a second the target
    // is 300 and the time 3 * 200 / 500 = 1.2 seconds; if an edge cuts the target to 200, the time
    // drops to 0.6.
    return {target, START_SPEED_RATIO * (target - position) / speed};
}

Glide ScrollRange::thrownToPage(double position, double speed) const
{
    // A flick goes on to the next page in its direction, however near the one behind is.
    const bool flicked = std::abs(speed) > FLICK_IN_PAGES_A_SECOND * page;
    // Just under half a page, so that rounding tips to the next page but a flick from exactly on a
    // page cannot skip ahead. With pages of 300, a forward flick at 310 gives 459.7, which rounds
    // to page 2.
    const double lead = flicked ? std::copysign(page * 0.499, speed) : 0;
    return {positionOfPage(pageAt(position + lead)), SETTLE_SECONDS};
}

void Speedometer::add(double position)
{
    const auto now = runtime::Clock::elapsed();
    samples_.push_back({now, position});
    // The sample just added has an age of zero, so the loop ends before the queue is empty.
    while (now - samples_.front().time > SPEED_WINDOW)
        samples_.pop_front();
}

double Speedometer::speed() const
{
    if (samples_.empty() || samples_.front().time == samples_.back().time)
        return 0;
    return (samples_.back().position - samples_.front().position)
        / runtime::toSeconds(samples_.back().time - samples_.front().time);
}

} // namespace ui
