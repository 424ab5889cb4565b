#include "game/screens/account/FormCard.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

namespace {

// Design pixels. The lemon's hands reach this far below the card's top edge.
constexpr double HANDS_OVERLAP = 14;
const Insets PADDING{30, 30, 30, 30};

} // namespace

FormCard::FormCard(double gap, bool lemonTakesRoom)
    : lemonTakesRoom_(lemonTakesRoom)
    , content_(add<ui::Group>(ui::VerticalLayout{.gap = dp(gap), .padding = dp(PADDING)}))
    , lemon_(addChild(LookAssets::getFixed("PeekingLemonSymbol")))
{
    content_->setBackground(AppAssets::getScale9("ListSingleItemUp"));
    content_->setClipContent(false);
}

void FormCard::draw()
{
    // Over a form the lemon looks on from outside the card's bounds, so that it takes no room from the fields.
    const double top = lemonTakesRoom_ ? std::max(0.0, lemon_->height() - dp(HANDS_OVERLAP)) : 0;
    content_->setWidth(width());
    content_->validate();
    content_->setY(top);
    lemon_->setPosition((width() - lemon_->width()) / 2, top + dp(HANDS_OVERLAP) - lemon_->height());
    setMeasuredSize(width(), top + content_->height());
}

} // namespace brivio
