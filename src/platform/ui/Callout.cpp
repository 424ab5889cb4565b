/*
 * Shows content in a pop-up above an origin and keeps it there. show() builds the callout, adds it
 * to the pop-ups and validates it; a step on every frame then moves it along with the origin, or
 * closes it once the origin is gone or off the stage. A touch that begins outside can also close
 * it, at its start or at its end. The factories and the stage padding are shared by all callouts.
 */
#include "platform/ui/Callout.h"

#include "platform/display/Stage.h"

namespace ui {

using display::stage;

namespace {

Callout::Factory calloutFactory = [] { return make<Callout>(); };
OverlayFactory calloutOverlayFactory;
Insets stagePadding;

// The low bound wins when the two cross.
double within(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

void Callout::setFactory(Factory factory)
{
    calloutFactory = std::move(factory);
}

void Callout::setOverlayFactory(OverlayFactory factory)
{
    calloutOverlayFactory = std::move(factory);
}

void Callout::setStagePadding(const Insets& padding)
{
    stagePadding = padding;
}

Ptr<Callout> Callout::show(ObjectPtr content, const ObjectPtr& origin)
{
    return show(std::move(content), origin, {});
}

Ptr<Callout> Callout::show(ObjectPtr content, const ObjectPtr& origin, const Options& options)
{
    auto callout = calloutFactory();
    callout->setContent(std::move(content));
    callout->setOrigin(origin);
    callout->setMaxWidth(stage().width() - stagePadding.horizontal());
    PopUps::add(callout,
                {.modal = options.modal,
                 .centered = false,
                 .overlayFactory = options.overlayFactory ? options.overlayFactory : calloutOverlayFactory});
    // Laid out now, so that the caller gets a callout that already has its size and place.
    callout->validate();
    return callout;
}

void Callout::setOrigin(const ObjectPtr& origin)
{
    origin_ = origin;
    // Tells an origin that has gone from one that was never set: only the first closes the
    // callout.
    followsOrigin_ = origin != nullptr;
    invalidate();
}

void Callout::close()
{
    // Set before the event goes out, so a CLOSE listener that calls close() again does nothing.
    if (std::exchange(closed_, true))
        return;
    const auto self = shared();
    dispatchEventWith(CLOSE);
    PopUps::dismiss(self);
}

void Callout::initialize()
{
    stage().addEventListener(display::TOUCH_BEGAN, this, &Callout::touchBegan);
    stage().addEventListener(display::TOUCH_ENDED, this, &Callout::touchEnded);
    everyFrame([this] {
        if (followsOrigin_ && !(origin() && origin()->isOnStage()))
            close();
        followOrigin();
    });
}

void Callout::touchBegan(const display::Touch& touch)
{
    touchedOutside_ = isOnStage() && !touch.target->isInside(*this);
    if (touchedOutside_ && closeOnTouchBegan_)
        close();
}

// The end of the tap that opened the callout does not count: that touch began before it was there.
void Callout::touchEnded()
{
    if (std::exchange(touchedOutside_, false) && closeOnTouchEnded_)
        close();
}

void Callout::arrange()
{
    const Insets frame = padding_ + Insets(0, 0, arrow_ ? arrow_->height() : 0, 0);
    if (auto* control = dynamic_cast<Control*>(content_.get()))
        control->offerWidth(room().less(frame).width.limit());
    setMeasuredSize((content_ ? footprint(*content_) : QSizeF(0, 0)) + frame.size());

    const QRectF inside = frame.shrink(localBounds());
    // The frame without the arrow's height: in bounds of 100 by 80 with an arrow 10 high, the
    // bubble is 100 by 70 and the arrow starts at 70.
    const QRectF bubble = padding_.grow(inside);
    if (content_)
        place(*content_, inside, Align::Center, Align::Middle);
    if (background())
        background()->setSize(bubble.size());
    if (arrow_)
        arrow_->setY(bubble.bottom());
    followOrigin();
}

void Callout::followOrigin()
{
    if (!origin())
        return;
    const QRectF target = origin()->globalBounds();
    const QRectF area = stagePadding.shrink(stage().localBounds());
    // Centred above the target, then kept inside the padded stage: for a target centred at 40, a
    // callout 200 wide would start at -60 and is moved to 0 if the area begins there.
    setPosition(within(target.center().x() - width() / 2, area.left(), area.right() - width()),
                within(target.top() - height(), area.top(), area.bottom() - height()));
    if (arrow_) {
        // Uses the position just set, so the arrow still points at the target when the callout was
        // pushed aside: at x 0, with the target centred at 40, an arrow 20 wide goes to 30, as
        // long as the padding allows it.
        const double centered = target.center().x() - x() - arrow_->width() / 2;
        arrow_->setX(within(centered, padding_.left, width() - padding_.right - arrow_->width()));
    }
}

} // namespace ui
