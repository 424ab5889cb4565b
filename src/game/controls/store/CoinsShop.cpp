/*
 * Opens the coins panel and pays the coins for a watched video. The constructor prepares the
 * products, showPanel hands them to the pop-up, and a chosen product leads to the offer wall.
 * Paying is static and needs no shop, so the offer wall uses it too.
 */
#include "game/controls/store/CoinsShop.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/assets/Assets.h"
#include "game/backend/Config.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/store/OfferWall.h"
#include "game/controls/store/StorePanelPopUp.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"

namespace brivio {

namespace {

/// As it was when it was first asked for in this launch.
int coinsForVideo()
{
    static const int coins = Config::getInt("COINS_FOR_INCENTIVE_AD");
    return coins;
}

// Needs nothing of the shop, which may be gone when the player chooses. Other products are
// ignored.
void onProductChosen(const Ref<StoreProductId>& product)
{
    if (product->id == CoinsShop::OFFERWALL_PRODUCT_ID)
        OfferWall::showCoinsOfferwall();
}

} // namespace

CoinsShop::CoinsShop(Callback onClose, bool withOfferwall)
    : onClose_(std::move(onClose))
{
    // The result is not used: the call fixes the amount for the launch, so a later change in the
    // configuration does not alter what giveFreeCoins pays.
    coinsForVideo();
    if (!withOfferwall)
        return;
    const auto product = products_.emplace_back(make<StoreProductId>());
    product->id = OFFERWALL_PRODUCT_ID;
    product->description = getLS("SHOP_COINS_OFFERWALL_DESCRIPTION");
    Analytics::logGlobalEvent(AnalyticsEvent::SAW_OFFERWALL_BUTTON, {{"Type", "Coins"}});
}

void CoinsShop::showPanel() const
{
    ui::PopUps::add(display::make<StorePanelPopUp>(products_, getLS("SHOP_COINS_TITLE"), onProductChosen, onClose_));
    Analytics::openedCoinsPanel();
}

void CoinsShop::giveFreeCoins(Callback onOk)
{
    // The coins are credited before the thanks appear, so the payment does not wait for the player
    // to close them.
    GameData::earnCoinsForAd(coinsForVideo());
    Analytics::watchedIncentivizedAd("Coins");
    AlertBlue::show(getLSMarkup("SHOP_COINS_COMPLETE", coinsForVideo()),
                    {
                        .title = getLS("SHOP_COINS_FOR_AD_COMPLETE_TITLE"),
                        .buttons = okButton(std::move(onOk)),
                        .icon = SecondaryAssets::getFixed("ShopCoins3Symbol"),
                    });
}

} // namespace brivio
