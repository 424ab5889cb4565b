/*
 * Lays out a ruler, the coins, a label and a second ruler in a row. Children are added in the
 * order in which the header declares the members, which sets their order on screen.
 */
#include "game/controls/FacebookCoinsHook.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"

namespace brivio {

FacebookCoinsHook::FacebookCoinsHook(int coinsForFb, double gap)
    : gap_(gap)
    , leftRuler_(addChild(AppAssets::getFixed("SubscribeRuler")))
    , coins_(addChild(AppAssets::getFixed("SubscribeCoins")))
    , label_(addChild(ControlFactory::getLabel(getLS("WELCOME_CONNECT_FB_REWARD", coinsForFb), LabelsTheme::HOOK)))
    , rightRuler_(addChild(AppAssets::getFixed("SubscribeRuler")))
{
}

void FacebookCoinsHook::draw()
{
    // Four children leave three gaps. Width 400, coins 40, label 200 and gap 10 leave 130, so each
    // ruler gets 65.
    const double spare = width() - coins_->width() - ui::footprint(*label_).width() - 3 * gap_;
    // A long label can make the spare width negative.
    const double rulerWidth = std::max(1.0, spare / 2);
    leftRuler_->setWidth(rulerWidth);
    rightRuler_->setWidth(rulerWidth);
    setMeasuredSize(ui::arrange(ui::HorizontalLayout{.gap = gap_, .verticalAlign = Align::Middle}, children(), room()));
}

} // namespace brivio
