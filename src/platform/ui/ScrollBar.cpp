/*
 * Sizes and places a thumb from the scroll position that follow() is given, and shows it for a
 * moment on flash(). The bar starts out transparent and takes no touches, so it stays unseen until
 * the first flash.
 */
#include "platform/ui/ScrollBar.h"

namespace ui {

namespace {

constexpr double FADE_DELAY = 0.3;
constexpr double FADE_DURATION = 0.2;

} // namespace

ScrollBar::ScrollBar(Direction direction, ObjectPtr thumbSkin, const Insets& padding)
    : direction_(direction)
    , padding_(padding)
    , shortest_(thumbSkin->size())
    , thumb_(addPart(make<Button>()))
{
    thumb_->addStyleName(THUMB_STYLE);
    thumb_->setSkins({.up = std::move(thumbSkin)});
    setTouchable(false);
    setAlpha(0);
}

void ScrollBar::follow(const QRectF& viewport, double position, double maxPosition)
{
    setVisible(maxPosition > 0);
    if (maxPosition <= 0)
        return;
    const QRectF lane = padding_.shrink(viewport);
    const double progress = std::clamp(position / maxPosition, 0.0, 1.0);
    if (direction_ == Direction::Vertical) {
        // The thumb's share of the lane is the lane's share of the whole content. A lane of 400
        // with 1200 left to scroll gives 400 * 400 / 1600 = 100, and halfway through the thumb
        // starts 150 down the lane.
        thumb_->setHeight(std::max(shortest_.height(), lane.height() * lane.height() / (lane.height() + maxPosition)));
        place(*thumb_, lane.right() - shortest_.width(), lane.top() + progress * (lane.height() - thumb_->height()));
    } else {
        thumb_->setWidth(std::max(shortest_.width(), lane.width() * lane.width() / (lane.width() + maxPosition)));
        place(*thumb_, lane.left() + progress * (lane.width() - thumb_->width()), lane.bottom() - shortest_.height());
    }
}

void ScrollBar::flash()
{
    // An earlier fade would otherwise go on lowering the alpha that is set here.
    stopTweens();
    setAlpha(1);
    tween(FADE_DURATION, {.alpha = 0, .delay = FADE_DELAY});
}

} // namespace ui
