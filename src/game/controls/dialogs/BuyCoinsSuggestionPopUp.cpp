/*
 * Checks the player's coins against one fixed price and, on some calls of show(), raises the alert
 * about missing coins.
 */
#include "game/controls/dialogs/BuyCoinsSuggestionPopUp.h"

#include "game/backend/Config.h"
#include "game/controls/store/Shops.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"

namespace brivio {

namespace {

constexpr int HARDEST_DIFFICULTY = 3;

int consecutiveGamesWithNoPopUp = 0;

} // namespace

// The screen makes no difference, and having no player counts as not enough.
bool BuyCoinsSuggestionPopUp::hasEnoughCoinsForScreen(const QString&)
{
    return GameData::player && GameData::hasEnoughCoins(GameData::getJostleQuestionPrice(HARDEST_DIFFICULTY));
}

void BuyCoinsSuggestionPopUp::show(Callback proceed)
{
    // With an interval of 3, two calls go straight on and the third shows the alert and restarts
    // the count.
    if (++consecutiveGamesWithNoPopUp < Config::getInt("SUGGEST_BUY_COINS_GAMES_INTERVAL"))
        return callIfSet(proceed);
    consecutiveGamesWithNoPopUp = 0;
    Shops::showNotEnoughCoinsAlert(std::move(proceed), getLSMarkup("BUY_COINS_SUGGESTION_POPUP"));
}

} // namespace brivio
