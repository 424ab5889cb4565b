/*
 * Sells themes for coins, charging only when the purchase is newly recorded.
 */
#include "game/model/Prices.h"
#include "server/services/Checks.h"
#include "server/services/Services.h"
#include "server/store/Ledger.h"

namespace brivio::server {

namespace {

void buyTheme(Call& call, const QString& themeId)
{
    const auto theme = activeTheme(call, themeId);
    // False when the player already has the theme, so a repeated call costs nothing. The charge
    // must stay behind this test.
    if (!accounts::addBoughtTheme(call, call.playerId, themeId))
        return;
    Ledger ledger(call, call.playerId);
    ledger.payCoins(Prices::theme(theme->price, ledger.account.isPremium, call));
    ledger.save();
}

} // namespace

Service shopService()
{
    return {method<buyTheme>("buyTheme", Access::SignedIn, Effect::Writes)};
}

} // namespace brivio::server
