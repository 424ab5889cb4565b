#include "game/screens/results/HeadsUpResultsScreen.h"

#include "game/data/GameData.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/screens/managers/TwoPlayersGameManager.h"
#include "game/screens/results/TwoPlayersGameResults.h"
#include "game/screens/results/TwoPlayersTurnSummary.h"

namespace brivio {

HeadsUpResultsScreen::HeadsUpResultsScreen()
    : manager(ScreenManager::currentAs<HeadsUpScreenManager>())
{
}

Ref<HeadsUpGame> HeadsUpResultsScreen::headsUpGame() const
{
    return std::dynamic_pointer_cast<HeadsUpGame>(game);
}

/// The game is settled after its content is made and before that is built, so the coins count from the balance that
/// already holds them.
void HeadsUpResultsScreen::setContent()
{
    const Ref<HeadsUpGame> headsUp = headsUpGame();
    const int ratingDiff = headsUp->getEloRatingDiff(GameData::player);
    if (GameData::player->equivalent(headsUp->winner))
        content = make<WonGameResults>(headsUp, ratingDiff);
    else
        content = make<LostGameResults>(headsUp, headsUp->isDraw, ratingDiff);
    TwoPlayersGameManager::sawResults(headsUp);
}

void HeadsUpTurnSummaryScreen::setContent()
{
    content = make<TwoPlayersTurnSummary>(game->getTurn(GameData::player));
}

} // namespace brivio
