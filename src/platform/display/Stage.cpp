/*
 * Runs the frames and roots the display tree. Each frame moves the animations, lets listeners act,
 * then lays out, and only then announces that it is ready, so that what is shown includes all of
 * these changes. The overlay is not among the children, so layout, painting and hit tests each
 * handle it separately.
 */
#include "platform/display/Stage.h"

#include "platform/display/Painter.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Guard.h"

namespace display {

namespace {

// After a stall, such as a suspended computer, animations go on from where they were.
constexpr double LONGEST_FRAME = 1;

} // namespace

Stage& stage()
{
    // Never destroyed: what it holds needs Qt, which is gone by the time statics are.
    static const auto& instance = *new Ptr<Stage>(new Stage);
    return *instance;
}

Stage::Stage()
{
    // The root has no parent to put it on the stage, and neither has the overlay, so both are
    // marked by hand.
    onStage_ = true;
    static_cast<Object&>(*overlay_).onStage_ = true;
}

void Stage::start()
{
    if (isStarted())
        return;
    // Starts counting from now, or the time spent stopped would pass in the first frame.
    lastFrame_ = runtime::Clock::elapsed();
    frames_ = runtime::Timer::every(FRAME_INTERVAL, runtime::Timer::endless, this, &Stage::tick);
    markChanged();
}

void Stage::stop()
{
    frames_.stop();
    input_.cancelTouch();
}

void Stage::tick()
{
    const auto now = runtime::Clock::elapsed();
    // A gap of 5 seconds moves the clocks by only 1.
    advanceFrame(std::min(runtime::toSeconds(now - std::exchange(lastFrame_, now)), LONGEST_FRAME));
}

void Stage::advanceFrame(double seconds)
{
    Animator::global().advanceTime(seconds);
    runtime::guarded([&] { dispatchEventWith(ENTER_FRAME, seconds); });
    validate();
    dispatchEventWith(FRAME_READY);
    releaseRetired();
}

void Stage::markChanged()
{
    changed_ = true;
    damage_.addEverything();
}

void Stage::markChanged(Object& object)
{
    // A change to the stage itself affects the whole picture, not one object's place in it.
    if (&object == this)
        return markChanged();
    changed_ = true;
    damage_.add(object);
}

QRectF Stage::localBounds() const
{
    return {{}, runtime::Device::current().screenSize};
}

void Stage::validate()
{
    Container::validate();
    overlay_->validate();
}

void Stage::paint(const Painter& painter)
{
    // Black is not filled, so the ground is then whatever the target was cleared to.
    if (color_ != 0x000000)
        painter.fill(localBounds(), color_);
    Container::paint(painter);
    painter.paint(*overlay_);
}

Object* Stage::hitTestContent(QPointF point)
{
    if (!localBounds().contains(point))
        return nullptr;
    // The overlay is painted last and so is asked first. Within the bounds a touch that meets
    // nothing else goes to the stage, and outside them there is no hit.
    if (Object* hit = overlay_->hitTest(point))
        return hit;
    Object* hit = Container::hitTestContent(point);
    return hit ? hit : this;
}

} // namespace display
