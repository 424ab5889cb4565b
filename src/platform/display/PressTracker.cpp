/*
 * Turns the touch events of one object into a pressed state and taps. `following_` says that the
 * current finger counts, and `down_` that it is over the object now, so a finger that slides off
 * and back presses again.
 */
#include "platform/display/PressTracker.h"

#include "platform/display/Stage.h"

namespace display {

PressTracker::PressTracker(Object& object, Handlers handlers)
    : object_(object)
    , handlers_(std::move(handlers))
{
    object.addEventListener(TOUCH_BEGAN, this, &PressTracker::begin);
    object.addEventListener(TOUCH_MOVED, this, &PressTracker::move);
    object.addEventListener(TOUCH_ENDED, this, &PressTracker::end);
    object.addEventListener(TOUCH_CANCELLED, this, &PressTracker::cancel);
    object.addEventListener(REMOVED_FROM_STAGE, this, &PressTracker::cancel);
}

void PressTracker::begin(const Touch& touch)
{
    following_ = !handlers_.accepts || handlers_.accepts(touch);
    setDown(following_);
}

void PressTracker::move(const Touch& touch)
{
    // Asking the stage means that an object which was covered or made untouchable meanwhile is not tapped.
    const Object* hit = stage().hitTest(touch.position);
    setDown(following_ && hit && hit->isInside(object_));
}

void PressTracker::end(const Touch& touch)
{
    // The finger may lift elsewhere than where it last moved, so the place is tested once more.
    move(touch);
    const bool tapped = down_;
    // Released before onTap runs, so the handler finds isDown() false.
    cancel();
    if (tapped && handlers_.onTap)
        handlers_.onTap();
}

void PressTracker::cancel()
{
    following_ = false;
    setDown(false);
}

void PressTracker::setDown(bool down)
{
    // The state is stored first, so the handler reads the new value, and it is not called when
    // nothing changes.
    if (std::exchange(down_, down) != down && handlers_.onDownChanged)
        handlers_.onDownChanged();
}

} // namespace display
