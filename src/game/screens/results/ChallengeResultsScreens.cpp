/*
 * Chooses the content for each outcome of the challenge held by the current flow, and settles the
 * result where that is still due. Settling follows the base class's `initialize`, which makes and
 * adds the content.
 */
#include "game/screens/results/ChallengeResultsScreens.h"

#include "game/data/GameData.h"
#include "game/screens/managers/ChallengeScreenManager.h"
#include "game/screens/managers/TwoPlayersGameManager.h"
#include "game/screens/results/TwoPlayersGameResults.h"
#include "game/screens/results/TwoPlayersTurnSummary.h"

namespace brivio {

// `manager` must be set before `challenge`, which is read from it; the declaration order in the
// class ensures this.
ChallengeGameResultsScreen::ChallengeGameResultsScreen()
    : manager(ScreenManager::flow<ChallengeScreenManager>())
    , challenge(manager.challenge())
{
}

void ChallengeTurnSummaryScreen::setContent()
{
    const Ref<Turn>& second = itemAt(challenge->turns, 1);
    // A missing or unfinished second turn falls back to the first, so the challenge must have at
    // least one turn.
    content = make<TwoPlayersTurnSummary>(second && second->isFinished() ? second : challenge->turns.at(0));
}

void ChallengeResultsScreen::setContent()
{
    const int ratingDiff = itemAt(challenge->eloRatingDiffs, manager.playerIndex());
    if (GameData::player->equivalent(challenge->winner))
        content = make<WonGameResults>(challenge, ratingDiff);
    else
        content = make<LostGameResults>(challenge, false, ratingDiff);
}

/// After the content is built: a creator who had not seen the result sees the coins counted onto the balance that
/// the settling then credits.
void ChallengeResultsScreen::initialize()
{
    ChallengeGameResultsScreen::initialize();
    if (manager.playerIndex() == 0)
        TwoPlayersGameManager::sawResults(challenge);
}

void ChallengeExpiredResultsScreen::setContent()
{
    content = make<ChallengeExpiredResults>(challenge);
}

void ChallengeExpiredResultsScreen::initialize()
{
    // Settles for either player, with no check of the index.
    ChallengeGameResultsScreen::initialize();
    TwoPlayersGameManager::sawResults(challenge);
}

void ChallengeNotPublishedResultsScreen::setContent()
{
    content = make<ChallengeNotPublishedResults>(challenge);
}

} // namespace brivio
