/*
 * Adds animated entrances and exits to the base pop-up manager, which still does the actual adding
 * and removing. add() takes the properties left for it, records the pop-up in shown_, and then
 * slides it in or, for a callout, grows it. The entrance runs on a clock inside that record, so
 * remove() ends it by erasing the record, then runs the exit on the pop-up itself and calls the
 * base when that is over.
 */
#include "game/theme/TweenPopUpManager.h"

#include "game/event/AppEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Callout.h"

namespace brivio {

namespace {

/// Making a pop-up can stall a frame; the wait keeps that out of the slide.
constexpr int NUM_FRAMES_BEFORE_APPEAR = 3;

// Waits here for the next add(), which takes it and puts the defaults back. Setting it twice
// before then keeps only the second.
PopUpTweenProperties nextProperties;

QPointF centeredPosition(const display::Object& popUp)
{
    // Rounding keeps the pop-up on whole coordinates: a stage 800 wide and a pop-up 301 wide leave
    // 249.5, which becomes 250. A pop-up larger than the stage gets a negative position and
    // overhangs both sides equally.
    const QSizeF spare = (display::stage().size() - popUp.size()) / 2;
    return {std::round(spare.width()), std::round(spare.height())};
}

/// Just outside one side of the stage, in line with a position.
QPointF outside(const display::Object& popUp, QPointF position, Align side, const char* whenInvalid)
{
    // Positions refer to the upper left corner, so top and left step back by the pop-up's own
    // size: one 200 high goes to y = -200. Alignments other than the four sides throw.
    switch (side) {
    case Align::Top: return {position.x(), -popUp.height()};
    case Align::Bottom: return {position.x(), display::stage().height()};
    case Align::Left: return {-popUp.width(), position.y()};
    case Align::Right: return {display::stage().width(), position.y()};
    default: throw runtime::Error(whenInvalid + QString::number(static_cast<int>(side)));
    }
}

void announceComplete(const ui::ObjectPtr& popUp)
{
    App::dispatchEventWith(AppEvent::POPUP_APPEAR_COMPLETE, popUp.get());
}

void startSlide(display::Object& popUp, display::Animator& clock, const PopUpTweenProperties& properties)
{
    // Measured after the waiting frames, so a change of size in the meantime still ends in the
    // centre.
    const QPointF target = centeredPosition(popUp);
    // The callback holds a bare reference and relies on the clock, which belongs to the Shown
    // record, ending when the pop-up is removed.
    const auto arrive = [&popUp] {
        popUp.setTouchable(true);
        announceComplete(popUp.shared());
    };
    popUp.setTouchable(false);
    clock.tween(popUp, properties.appearDuration,
                {.x = target.x(), .y = target.y(), .ease = properties.appearTransition, .onComplete = arrive});
}

} // namespace

void TweenPopUpManager::setNextPopUpProperties(const PopUpTweenProperties& properties)
{
    nextProperties = properties;
}

void TweenPopUpManager::add(const ui::ObjectPtr& popUp, const ui::PopUpOptions& options)
{
    // Clears records of pop-ups that no longer exist, and any earlier record of this one, whose
    // clock could still be running an old entrance.
    std::erase_if(shown_, [&](const auto& entry) { return entry.first.expired() || entry.first.lock() == popUp; });
    // Taken before anything is dispatched, so a pop-up opened by a listener doesn't inherit these
    // properties.
    const PopUpTweenProperties properties = shown_[popUp].properties = std::exchange(nextProperties, {});
    const bool isInstant = properties.appearDuration <= 0;

    // slideIn() needs the overlay that comes with a modal pop-up, and sets the position itself, so
    // the base must not centre it.
    ui::PopUpOptions tweened = options;
    tweened.modal = true;
    tweened.centered = false;
    PopUpManager::add(popUp, isInstant ? options : tweened);
    App::dispatchEventWith(AppEvent::POPUP_APPEAR_START, popUp.get());
    // A listener may have removed the pop-up during the start event. Going on would make
    // shown_[popUp] create a new record for it.
    if (!popUp->isOnStage() || !shown_.contains(popUp))
        return;
    if (isInstant)
        return announceComplete(popUp);

    // Layout has to be settled first, since the start position and the pivot are worked out from
    // the size.
    popUp->validate();
    if (auto* callout = dynamic_cast<ui::Callout*>(popUp.get()))
        grow(*callout, shown_[popUp]);
    else
        slideIn(popUp, shown_[popUp]);
}

void TweenPopUpManager::slideIn(const ui::ObjectPtr& popUp, Shown& shown)
{
    const PopUpTweenProperties& properties = shown.properties;
    popUp->setPosition(
        outside(*popUp, centeredPosition(*popUp), properties.appearFrom, "Invalid appearFrom parameter : "));

    const ui::ObjectPtr overlay = overlayOf(popUp);
    overlay->setAlpha(0);
    shown.clock.tween(overlay, properties.appearDuration,
                      {.alpha = properties.overlayAlpha, .ease = properties.appearTransition});

    // The counter and the handle are shared because the callback outlives this function, and the
    // handle is assigned only after everyFrame() has been given the callback. Calls 1 and 2 return
    // early; call 3 starts the slide.
    const auto frames = std::make_shared<int>(0);
    const auto waiting = std::make_shared<display::Animation>();
    *waiting = shown.clock.everyFrame(popUp.get(), [&object = *popUp, &shown, frames, waiting] {
        if (++*frames < NUM_FRAMES_BEFORE_APPEAR)
            return;
        // Without this, each later frame would start the slide again.
        waiting->stop();
        startSlide(object, shown.clock, shown.properties);
    });
}

void TweenPopUpManager::grow(ui::Callout& callout, Shown& shown)
{
    const ui::ObjectPtr origin = callout.origin();
    // The point on the callout's lower edge below or above the origin's centre: an origin centred
    // at 400 and a callout at x = 250 give 150. Without an origin it is the left end.
    const QPointF arrowPoint(origin ? origin->globalBounds().center().x() - callout.x() : 0, callout.height());
    callout.setOrigin(nullptr);
    // The pivot and the position move by the same amount, so at full scale the callout stands
    // where it was laid out, and it grows from the arrow point.
    callout.setPivot(arrowPoint.x(), arrowPoint.y());
    callout.setPosition(callout.position() + arrowPoint);
    callout.setScale(0);
    shown.clock.tween(callout, shown.properties.appearDuration,
                      {.scale = 1, .ease = shown.properties.appearTransition});
}

void TweenPopUpManager::remove(const ui::ObjectPtr& popUp, bool dispose)
{
    const auto shown = shown_.find(popUp);
    // A pop-up already on its way out has no record, so a second call doesn't restart the exit.
    if (shown == shown_.end())
        return;
    // Copied because the erase destroys the record. Erasing comes before the exit so that the
    // entrance no longer moves the pop-up.
    const PopUpTweenProperties properties = shown->second.properties;
    shown_.erase(shown);
    if (properties.disappearDuration <= 0)
        return PopUpManager::remove(popUp, dispose);

    popUp->setTouchable(false);
    // Leaves from where it is now, even halfway through its entrance, and keeps its other
    // coordinate.
    const QPointF target =
        outside(*popUp, popUp->position(), properties.disappearTo, "Invalid disappearTo parameter : ");
    // There may be no overlay: a pop-up that appeared instantly keeps its own modal option.
    if (const ui::ObjectPtr overlay = overlayOf(popUp))
        overlay->tween(properties.disappearDuration, {.alpha = 0, .ease = properties.disappearTransition});
    const auto finish = [this, &object = *popUp, dispose] { PopUpManager::remove(object.shared(), dispose); };
    popUp->tween(properties.disappearDuration,
                 {.x = target.x(), .y = target.y(), .ease = properties.disappearTransition, .onComplete = finish});
}

} // namespace brivio
