/*
 * Routes touches to the object hit and its ancestors, and keys and text to the focused object.
 * touchBegan fixes the receivers; later moves go to that list wherever the finger is, until the
 * touch ends, is cancelled or is claimed. Receivers, target and focus are held weakly, so none of
 * them keeps an object alive.
 */
#include "platform/display/Input.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Guard.h"

namespace display {

namespace {

std::vector<Ptr<Object>> lineageAt(QPointF position)
{
    Object* hit = stage().hitTest(position);
    return hit ? hit->lineage() : std::vector<Ptr<Object>>();
}

} // namespace

void Input::touchBegan(QPointF position)
{
    // A touch that is still under way is cancelled first, so its receivers are told before the
    // list is replaced.
    cancelTouch();
    const auto lineage = lineageAt(position);
    if (lineage.empty())
        return;
    touch_ = {position, position};
    target_ = lineage.front();
    receivers_.assign(lineage.begin(), lineage.end());
    // A touch on the focused object or inside it keeps the focus. Dropping it comes before
    // delivery, so a TOUCH_BEGAN listener can set it anew.
    if (const auto focused = focus(); focused && !lineage.front()->isInside(*focused))
        setFocus(nullptr);
    deliver(TOUCH_BEGAN);
}

void Input::touchMoved(QPointF position)
{
    touch_.position = position;
    deliver(TOUCH_MOVED);
}

void Input::touchEnded(QPointF position)
{
    touch_.position = position;
    deliver(TOUCH_ENDED);
    receivers_.clear();
}

void Input::cancelTouch()
{
    deliver(TOUCH_CANCELLED);
    receivers_.clear();
}

void Input::deliver(runtime::EventType<Touch> type)
{
    // Runs over a copy, since a listener may claim or cancel the touch and so change receivers_;
    // isReceiver then skips those dropped meanwhile.
    for (const auto& weak : Receivers(receivers_)) {
        if (const auto receiver = weak.lock(); receiver && isReceiver(*receiver))
            send(receiver->isOnStage() ? type : TOUCH_CANCELLED, *receiver);
    }
}

void Input::send(runtime::EventType<Touch> type, Object& receiver)
{
    const auto target = target_.lock();
    // Once the target is gone, the receiver stands in for it, so listeners never get a null
    // target.
    touch_.target = target ? target.get() : &receiver;
    if (!receiver.isDisposed())
        runtime::guarded([&] { receiver.dispatchEventWith(type, Touch(touch_)); });
    // Asked again, because the object's own listeners may just have disposed it.
    if (recognition_ && !receiver.isDisposed())
        runtime::guarded([&] { recognition_(type, receiver, Touch(touch_)); });
}

bool Input::isReceiver(const Object& object) const
{
    return std::ranges::any_of(receivers_, [&object](const auto& weak) { return weak.lock().get() == &object; });
}

void Input::claimTouch(const Object& claimant)
{
    // Empties the list, then puts back the claimant and the stage if they were in it. A claimant
    // that was not receiving the touch is not added.
    for (const auto& weak : std::exchange(receivers_, {})) {
        const auto receiver = weak.lock();
        if (receiver.get() == &claimant || receiver.get() == &stage())
            receivers_.push_back(receiver);
        else if (receiver)
            send(TOUCH_CANCELLED, *receiver);
    }
}

double Input::touchSlop()
{
    // At 160 dpi the product is 6.4 and the minimum of 8 holds; at 400 dpi the result is 16.
    return std::max(8.0, 0.04 * runtime::Device::current().dpi);
}

void Input::wheel(QPointF position, QPointF distance)
{
    const auto lineage = lineageAt(position);
    if (!lineage.empty())
        runtime::guarded([&] { lineage.front()->bubbleEventWith(WHEEL, Wheel{distance}); });
}

bool Input::keyDown(Key key, bool shift)
{
    // The same press goes to the focused object, then to the stage; its mutable flag carries the
    // listeners' answer back.
    const KeyPress press{key, shift};
    if (const auto focused = focus())
        runtime::guarded([&] { focused->dispatchEventWith(KEY_DOWN, press); });
    runtime::guarded([&] { stage().dispatchEventWith(KEY_DOWN, press); });
    return press.defaultPrevented;
}

void Input::typeText(const QString& text)
{
    if (const auto focused = focus())
        runtime::guarded([&] { focused->dispatchEventWith(TEXT_TYPED, text); });
}

void Input::composeText(const QString& text)
{
    if (const auto focused = focus())
        runtime::guarded([&] { focused->dispatchEventWith(TEXT_COMPOSED, text); });
}

Ptr<Object> Input::focus() const
{
    auto focused = focus_.lock();
    // A disposed object may still be in memory, but counts as no focus.
    return focused && !focused->isDisposed() ? focused : nullptr;
}

void Input::setFocus(const Ptr<Object>& object)
{
    const auto previous = focus();
    if (previous == object)
        return;
    focus_ = object;
    if (previous)
        previous->dispatchEventWith(FOCUS_OUT);
    // A FOCUS_OUT listener may have moved the focus elsewhere or disposed the object; then it gets
    // no FOCUS_IN.
    if (object && focus() == object)
        object->dispatchEventWith(FOCUS_IN);
}

} // namespace display
