/*
 * Shows a coin amount in the common asset strip and keeps it equal to the player's balance while
 * auto-update is on. The COINS_CHANGED event and setAutoUpdate() both lead to followBalance(),
 * which passes the balance to setValue().
 */
#include "game/controls/player/CoinsAssetDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/store/Shops.h"
#include "game/data/GameData.h"
#include "game/utils/Printable.h"

namespace brivio {

namespace {

constexpr auto SYMBOL = "PlayerAssetCoinsSymbol";
constexpr double SYMBOL_Y_OFFSET = -5;

} // namespace

// A given value is only the starting one: with auto-update left on, the next COINS_CHANGED
// replaces it with the balance.
CoinsAssetDisplayer::CoinsAssetDisplayer(const CoinsDisplayOptions& options)
    : PlayerAssetDisplayer(AppAssets::getFixed(SYMBOL), SYMBOL_Y_OFFSET,
                           options.value ? *options.value : GameData::requirePlayer().coins, options.isShopButton)
    , autoUpdate_(options.autoUpdate)
    , shop_(options.shop)
{
}

void CoinsAssetDisplayer::setAutoUpdate(bool autoUpdate)
{
    autoUpdate_ = autoUpdate;
    followBalance();
}

void CoinsAssetDisplayer::spendCoins()
{
    consume(AppAssets::getFixed(SYMBOL), CoinsIncrementSnd);
}

void CoinsAssetDisplayer::initialize()
{
    App::addEventListener(AppEvent::COINS_CHANGED, this, &CoinsAssetDisplayer::followBalance);
}

QString CoinsAssetDisplayer::valueToDisplay(int value) const
{
    return getPrintableCoins(value);
}

void CoinsAssetDisplayer::openShop()
{
    Shops::showCoinsShop(shop_.onShopClosed);
    // Runs after the call that shows the shop has returned; the closing callback was handed to the
    // shop itself.
    if (shop_.onShopOpened)
        shop_.onShopOpened();
}

void CoinsAssetDisplayer::followBalance()
{
    if (autoUpdate_)
        setValue(GameData::requirePlayer().coins);
}

} // namespace brivio
