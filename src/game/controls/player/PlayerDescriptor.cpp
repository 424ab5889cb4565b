/*
 * Arranges the avatar, coins and tickets in three equal columns and refreshes them on request.
 * update() refreshes all three from the current data, while a LOGIN event refreshes only the coins
 * and tickets.
 */
#include "game/controls/player/PlayerDescriptor.h"

#include "game/data/GameData.h"

namespace brivio {

namespace {

constexpr double PADDING = 17;
constexpr double AVATAR_HEIGHT = 82;

} // namespace

PlayerDescriptor::PlayerDescriptor(const ShopCallbacks& shop)
    : avatar_(add<AvatarAndRankDisplayer>())
    , coins_(add<CoinsAssetDisplayer>(CoinsDisplayOptions{.isShopButton = true, .shop = shop}))
    , tickets_(add<TicketsAssetDisplayer>(TicketsDisplayOptions{.isShopButton = true, .shop = shop}))
{
    // 82 + 2 * 17 makes 116 design pixels. Only the height is set here; draw() divides whatever
    // width the owner gives.
    setHeight(dp(AVATAR_HEIGHT + 2 * PADDING));
}

void PlayerDescriptor::update()
{
    updateAvatarAndRank();
    updateCoins();
    updateTickets();
}

void PlayerDescriptor::updateAvatarAndRank()
{
    avatar_->updateAvatar();
    avatar_->updateRank();
}

void PlayerDescriptor::updateCoins()
{
    coins_->setValue(GameData::requirePlayer().coins);
}

void PlayerDescriptor::updateTickets()
{
    tickets_->setValue(GameData::getAvailableTickets());
    // The count-down is refreshed separately, because setValue() changes only the number.
    tickets_->updateCountdown();
}

void PlayerDescriptor::initialize()
{
    App::addEventListener(AppEvent::LOGIN, this, [this] {
        updateCoins();
        updateTickets();
    });
}

void PlayerDescriptor::draw()
{
    // With a width of 960 the columns start at 0, 320 and 640. The avatar alone is aligned left,
    // so it is shifted by the padding.
    const auto third = [this](int index) { return QRectF(index * width() / 3, 0, width() / 3, height()); };
    ui::place(*avatar_, third(0).translated(dp(PADDING), 0), Align::Left, Align::Middle);
    ui::place(*coins_, third(1), Align::Center, Align::Middle);
    ui::place(*tickets_, third(2), Align::Center, Align::Middle);
}

} // namespace brivio
