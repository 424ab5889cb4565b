#include "platform/display/SwipeRecognizer.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"

namespace display {

namespace {

constexpr double LONGEST_SWIPE = 0.8;

} // namespace

SwipeRecognizer::SwipeRecognizer(Object& object, double minInches, std::function<void()> onSwipe)
    : object_(object)
    , minInches_(minInches)
    , onSwipe_(std::move(onSwipe))
{
    object.addEventListener(TOUCH_BEGAN, this, &SwipeRecognizer::begin);
    object.addEventListener(TOUCH_MOVED, this, &SwipeRecognizer::move);
}

void SwipeRecognizer::begin()
{
    window_.stop();
    window_ = after(LONGEST_SWIPE, this, [] {});
}

void SwipeRecognizer::move(const Touch& touch)
{
    const QPointF travel = touch.position - touch.start;
    const double needed = std::max(minInches_ * runtime::Device::current().dpi, std::abs(travel.y()));
    if (!window_.isRunning() || std::abs(travel.x()) < needed)
        return;
    window_.stop();
    stage().input().cancelTouch();
    const auto onSwipe = onSwipe_; // it may destroy this recogniser
    onSwipe();
}

} // namespace display
