/*
 * Shows the number of available tickets and carries the count-down to the next one.
 * TICKETS_CHANGED updates the number here, while the count-down listens to the same event by
 * itself.
 */
#include "game/controls/player/TicketsAssetDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/player/TicketsCountDown.h"
#include "game/controls/store/Shops.h"
#include "game/data/GameData.h"

namespace brivio {

namespace {

constexpr double SYMBOL_Y_OFFSET = -12;

} // namespace

TicketsAssetDisplayer::TicketsAssetDisplayer(const TicketsDisplayOptions& options)
    : PlayerAssetDisplayer(AppAssets::getFixed("PlayerAssetTournamentTicketsSymbol"), SYMBOL_Y_OFFSET,
                           options.value ? *options.value : GameData::getAvailableTickets(), options.isShopButton)
    , shop_(options.shop)
{
}

void TicketsAssetDisplayer::updateCountdown()
{
    // The count-down exists only once initialize() has run, and this may be called earlier.
    if (countDown_)
        countDown_->updateRegenCycle();
}

void TicketsAssetDisplayer::initialize()
{
    // Index 0 puts it behind the strip, which hides the tucked part of its background.
    countDown_ = addChildAt(make<TicketsCountDown>(), 0);
    App::addEventListener(AppEvent::TICKETS_CHANGED, this, [this] { setValue(GameData::getAvailableTickets()); });
}

void TicketsAssetDisplayer::draw()
{
    PlayerAssetDisplayer::draw();
    countDown_->setPosition((width() - countDown_->width()) / 2, height());
}

void TicketsAssetDisplayer::openShop()
{
    Shops::showTicketsShop(shop_.onShopClosed, shop_.onShopClosed);
    if (shop_.onShopOpened)
        shop_.onShopOpened();
}

} // namespace brivio
