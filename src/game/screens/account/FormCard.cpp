#include "game/screens/account/FormCard.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

namespace {

// Design pixels. The lemon's hands reach this far below the card's top edge.
constexpr double HANDS_OVERLAP = 14;
constexpr double GAP = 16;
const Insets PADDING{28, 30, 32, 30};

} // namespace

FormCard::FormCard()
    : content_(add<ui::Group>(ui::VerticalLayout{.gap = dp(GAP), .padding = dp(PADDING)}))
    , lemon_(addChild(LookAssets::getFixed("PeekingLemonSymbol")))
{
    content_->setBackground(AppAssets::getScale9("ListSingleItemUp"));
    content_->setClipContent(false);
}

void FormCard::draw()
{
    const double top = std::max(0.0, lemon_->height() - dp(HANDS_OVERLAP));
    content_->setWidth(width());
    content_->validate();
    content_->setY(top);
    lemon_->setPosition((width() - lemon_->width()) / 2, 0);
    setMeasuredSize(width(), top + content_->height());
}

} // namespace brivio
