/*
 * Lays out a coin and a stake's number inside a stretchable background. The background holds the
 * size, and the setters end in arrange, which places the coin and the label from it.
 */
#include "game/controls/stake/StakeSelectorBubble.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/theme/AppTheme.h"

namespace brivio {

StakeSelectorBubble::StakeSelectorBubble()
    : background_(addChild(AppAssets::getScale9("StakeSelectorBubbleBG")))
    , coin_(addChild(AppAssets::getFixed("CoinsStakeSymbol")))
    , label_(addChild(ControlFactory::getLabel({}, LabelsTheme::STAKE)))
{
    // Touches are not for the bubble.
    setTouchable(false);
    background_->setSize(dp(BUBBLE_WIDTH), dp(BUBBLE_HEIGHT));
    setStake(0);
}

void StakeSelectorBubble::setStake(int stake)
{
    stake_ = stake;
    label_->setText(QString::number(stake));
    arrange();
}

void StakeSelectorBubble::setWidth(double width)
{
    background_->setWidth(width);
    arrange();
}

void StakeSelectorBubble::setHeight(double height)
{
    background_->setHeight(height);
    arrange();
}

// With a background 115 high and a coin of 75 by 75, the margin is 20: the coin stands at 20, 20
// and the label starts at 115. The label's width stops at zero when the background is too narrow.
void StakeSelectorBubble::arrange()
{
    const double margin = (background_->height() - coin_->height()) / 2;
    coin_->setPosition(margin, margin);
    const double labelLeft = coin_->x() + coin_->width() + margin;
    label_->setWidth(std::max(0.0, background_->width() - dp(AppTheme::DEFAULT_PADDING) - labelLeft));
    label_->setPosition(labelLeft, dp(LABEL_Y));
}

} // namespace brivio
