/*
 * Chooses the content for a round's outcome from the reward and from whether the round's week has
 * ended. A next round is tested first, then a free replay, and a loss is what remains. The flag
 * given to a tournament content closes the way to a further step.
 */
#include "game/screens/tournament/TournamentResultsScreen.h"

#include "game/ads/Ads.h"
#include "game/backend/ServerDate.h"
#include "game/model/TournamentCup.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"
#include "game/model/Week.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/screens/tournament/TournamentResultsScreenContent.h"
#include "game/turn/TournamentResultsController.h"

namespace brivio {

TournamentResultsScreen::TournamentResultsScreen()
{
    manager->canDisplayNextAd = Ads::shouldShowGameInterstitial(tournament);
}

void TournamentResultsScreen::initialize()
{
    TournamentGameResultsScreen::initialize();
    // setContent() must have run by now, since it sets the flag. The callback keeps its own hold
    // on the manager.
    if (leavesForHome_)
        after(Screens::transitionDuration(), [manager = manager] { manager->exitToHomeScreen(); });
}

void TournamentResultsScreen::setContent()
{
    const TournamentRankReward& reward = *controller->reward();
    const bool weekOver = isWeekOver();
    if (reward.isNextRound()) {
        const bool isLastStep = controller->currentWeek()->isLastStepOfWeek(tournament->tournamentStep);
        // On the last step of a week this passes true, so home is the only way on; an earlier step
        // passes true only when the week is over.
        content = make<TournamentWonResults>(isLastStep || weekOver);
    } else if (reward.isReplayFree() && weekOver) {
        // This case has to come before the plain free replay, which would offer a step from a week
        // that is over.
        content = make<ResultsScreenContent>(tournament);
        leavesForHome_ = true;
    } else if (reward.isReplayFree()) {
        content = make<TournamentRetryResults>(false);
    } else {
        content = make<TournamentLostResults>(weekOver);
    }
}

bool TournamentResultsScreen::isWeekOver() const
{
    // Compared by week, not by elapsed time: a round created late in one week is over as soon as
    // the server's date falls in the next.
    return !Week::areSame(tournament->createdAt, ServerDate::get());
}

} // namespace brivio
