/*
 * Keeps the logical state, selected_, apart from the thumb's place, progress_, which runs from 0
 * to 1. A drag moves the progress alone; release() settles the state, and slideHome() then
 * animates the progress to match it. A cancelled touch goes straight to slideHome(), so the thumb
 * returns to the side it came from.
 */
#include "platform/ui/ToggleSwitch.h"

#include "platform/display/Stage.h"
#include "platform/ui/StyleProvider.h"

namespace ui {

namespace {

constexpr double SLIDE_DURATION = 0.15;

} // namespace

ToggleSwitch::ToggleSwitch(bool selected)
    : track_(addPart(make<Button>()))
    , thumb_(addPart(make<Button>()))
    , selected_(selected)
    , progress_(selected ? 1 : 0)
{
    track_->addStyleName(ON_TRACK_STYLE);
    thumb_->addStyleName(THUMB_STYLE);
    setQuickHitAreaEnabled(true);
    addEventListener(display::TOUCH_MOVED, this, &ToggleSwitch::drag);
    addEventListener(display::TOUCH_ENDED, this, &ToggleSwitch::release);
    addEventListener(display::TOUCH_CANCELLED, this, &ToggleSwitch::slideHome);
}

void ToggleSwitch::setSelected(bool selected)
{
    if (std::exchange(selected_, selected) == selected)
        return;
    // A slide still running would go on to overwrite the progress set here.
    slide_.stop();
    setProgress(selected ? 1 : 0);
}

void ToggleSwitch::drag(const display::Touch& touch)
{
    const double distance = globalToLocal(touch.position).x() - globalToLocal(touch.start).x();
    // Without travel there is nothing to drag along, and the division below would fail.
    if (!isEnabled() || travel() <= 0 || (!dragging_ && std::abs(distance) < display::Input::touchSlop()))
        return;
    dragging_ = true;
    display::stage().input().claimTouch(*this);
    slide_.stop();
    // Counted from the resting side: with a travel of 40, dragging 30 to the right from off gives
    // 0.75, and 30 to the left from on gives 0.25.
    setProgress((selected_ ? 1 : 0) + distance / travel());
}

void ToggleSwitch::release()
{
    const bool selected = dragging_ ? progress_ > 0.5 : !selected_;
    // The order matters: when disabled, the exchange does not run and the state stays.
    const bool changed = isEnabled() && std::exchange(selected_, selected) != selected;
    // Before the dispatch, so that a listener calling setSelected() can still stop the slide and
    // have the last word.
    slideHome();
    if (changed)
        dispatchEventWith(CHANGE);
}

void ToggleSwitch::slideHome()
{
    dragging_ = false;
    slide_.stop();
    const auto thumb = display::track(this, &ToggleSwitch::progress, &ToggleSwitch::setProgress, selected_ ? 1 : 0);
    slide_ = tween(SLIDE_DURATION, {.tracks = {thumb}, .ease = display::Ease::Out});
}

double ToggleSwitch::travel() const
{
    return width() - padding_.horizontal() - thumb_->width();
}

void ToggleSwitch::arrange()
{
    // Brings the track's size up to date before it is measured and scaled.
    track_->validate();
    setMeasuredSize(track_->size().expandedTo(footprint(*thumb_)));
    // The track spans the switch, whatever size its style gives it.
    track_->setScaleX(track_->width() > 0 ? width() / track_->width() : 1);
    place(*track_, localBounds(), Align::Left, Align::Middle);
    place(*thumb_, padding_.left + progress_ * travel(), (height() - thumb_->height()) / 2);
}

void ToggleSwitch::applyStyle()
{
    styles<ToggleSwitch>().apply(*this);
}

} // namespace ui
