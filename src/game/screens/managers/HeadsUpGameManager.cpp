/*
 * Finds the given-up heads-ups whose results the signed-in player has not seen and announces them
 * one at a time, with each alert's button asking for the next.
 */
#include "game/screens/managers/HeadsUpGameManager.h"

#include "game/controls/dialogs/AlertCustom.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/localization/getLS.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

const runtime::Logger logger{"HeadsUpGameManager"};

} // namespace

RefList<HeadsUpGame> HeadsUpGameManager::getPendingGivenUpGames()
{
    return filtered(HeadsUps::headsUps(), [](const Ref<HeadsUpGame>& game) {
        return game->isGivenUp() && !game->hasSeenResults(GameData::player);
    });
}

void HeadsUpGameManager::showPendingGivenUpGames()
{
    // The filter needs a signed-in player, so without one the list is not built.
    const Ref<HeadsUpGame> game = GameData::player ? itemAt(getPendingGivenUpGames(), 0) : nullptr;
    if (!game)
        return logger.info("Nothing to display, aborting.");
    AlertBlue::show(getLSMarkup("HOME_HEADSUP_GIVENUP_POPUP", game->givenUpBy->name()),
                    {.title = getLS("HOME_HEADSUP_GIVENUP_POPUP_TITLE"), .buttons = okButton(showPendingGivenUpGames)});
    // Runs once the alert is opened rather than on its button, so a second call meanwhile does not
    // pick this game again.
    HeadsUps::sawGivenUpResult(game);
}

} // namespace brivio
