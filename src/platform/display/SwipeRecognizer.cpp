/*
 * A touch start opens a time window, and a move that goes far enough sideways while the window
 * runs takes the touch and calls the handler.
 */
#include "platform/display/SwipeRecognizer.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"

namespace display {

namespace {

constexpr double LONGEST_SWIPE = 0.8;

} // namespace

SwipeRecognizer::SwipeRecognizer(Object& object, double minInches, std::function<void()> onSwipe)
    : GestureRecognizer(object)
    , minInches_(minInches)
    , onSwipe_(std::move(onSwipe))
{
}

void SwipeRecognizer::touched(runtime::EventType<Touch> type, const Touch& touch)
{
    if (type.name == TOUCH_BEGAN.name)
        begin();
    else if (type.name == TOUCH_MOVED.name)
        move(touch);
}

void SwipeRecognizer::begin()
{
    window_.stop();
    window_ = after(LONGEST_SWIPE, this, [] {});
}

void SwipeRecognizer::move(const Touch& touch)
{
    const QPointF travel = touch.position - touch.start;
    // With 0.5 inches at 160 dpi the minimum is 80, but a stroke must also be at least as wide as
    // it is high: 90 across and 100 down fails.
    const double needed = std::max(minInches_ * runtime::Device::current().dpi, std::abs(travel.y()));
    if (!window_.isRunning() || std::abs(travel.x()) < needed)
        return;
    // With the window stopped, further moves of the same touch return early, so one touch swipes
    // at most once.
    window_.stop();
    stage().input().cancelTouch();
    const auto onSwipe = onSwipe_; // it may destroy this recogniser
    onSwipe();
}

} // namespace display
