/*
 * Moves the thumb and its bubble as one container whose x is the thumb's centre. A change of
 * position or limits goes through setX, which clamps the thumb first and then places the bubble
 * from the result.
 */
#include "game/controls/stake/StakeSelectorSlider.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

StakeSelectorSlider::StakeSelectorSlider()
    : bubble_(addChild(make<StakeSelectorBubble>()))
    , arrow_(addChild(AppAssets::getFixed("StakeSelectorBubbleArrow")))
    , arrowPatch_(addChild(AppAssets::getFixed("StakeSelectorBubbleArrowPatch")))
    , thumb_(addChild(AppAssets::getFixed("StakeSelectorThumb")))
{
    arrow_->setTouchable(false);
    arrowPatch_->setTouchable(false);
    thumb_->setPosition(-thumb_->width() / 2, -thumb_->height() / 2);
    // The height of the bubble's bottom edge: the arrow hangs from it, and the patch lies half
    // above and half below it.
    const double seam = -thumb_->height() / 2 - dp(GAP);
    arrow_->setPosition(-arrow_->width() / 2, seam);
    arrowPatch_->setPosition(-arrowPatch_->width() / 2, seam - arrowPatch_->height() / 2);
    placeBubble();
}

double StakeSelectorSlider::fullHeight() const
{
    return bubble_->height() + dp(GAP) + thumb_->height();
}

void StakeSelectorSlider::setLimits(double left, double right)
{
    left_ = left;
    right_ = right;
    setX(x());
}

void StakeSelectorSlider::setX(double x)
{
    const double half = thumb_->width() / 2;
    Container::setX(std::max(left_ + half, std::min(x, right_ - half)));
    placeBubble();
}

/// Centred over the thumb, unless that would cross a limit.
void StakeSelectorSlider::placeBubble()
{
    const double width = bubble_->width();
    double left = x() - width / 2;
    // The left limit is applied last and wins if the bubble is wider than the space. With limits 0
    // and 400 and a bubble of 250, a thumb at 380 would put the left edge at 255; it becomes 150,
    // or -230 from the thumb.
    left = std::min(left, right_ - width);
    left = std::max(left, left_);
    bubble_->setPosition(left - x(), -thumb_->height() / 2 - dp(GAP) - bubble_->height());
}

} // namespace brivio
