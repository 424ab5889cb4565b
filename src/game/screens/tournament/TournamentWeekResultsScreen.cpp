/*
 * Ends a week through a chain of calls: finishWeek(), then startNewWeek(), then the champions'
 * display, whose button leads to onContinue(). The loading wait spans both calls and is released
 * once the results are in place, or handed to the failure handler of whichever call fails. week_
 * and playerWeek_ carry the finished week from one step to the next.
 */
#include "game/screens/tournament/TournamentWeekResultsScreen.h"

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/TournamentWeek.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/TournamentWeekResultsScreenManager.h"
#include "game/screens/tournament/TournamentWeekResults.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TournamentWeekResultsScreen"};

/// Without the week's results the screen has nothing to show: the alert leads home.
FailureCallback failureHandler(Callback settle)
{
    return [settle](const Ref<BackendError>& error) {
        AppError::getHandler({.switchToScreenManager = std::make_shared<HomeScreenManager>(), .settle = settle})(error);
    };
}

} // namespace

std::vector<RefList<Player>> TournamentWeekResultsScreen::championsOf(const TournamentWeek& week,
                                                                      const PlayerTournamentWeek& playerWeek)
{
    RefList<FriendTournamentRankingResult> rankings = playerWeek.rankings;
    // The player's own result is added to the others' so that both go through the same sorting; a
    // missing or default best step adds nothing.
    if (playerWeek.bestStep && !playerWeek.bestStep->isDefault())
        rankings.push_back(make<FriendTournamentRankingResult>(GameData::player, playerWeek.bestStep));
    std::vector<RefList<Player>> champions(week.getCupsNumber());
    for (const Ref<FriendTournamentRankingResult>& entry : rankings) {
        // A missing entry or step becomes -1 and fails the range check below. With three cups,
        // medals 0 to 2 find a list and 3 is dropped.
        const int medal = entry && entry->step ? week.getMedalWonFromBestStep(entry->step) : -1;
        // A medal outside the ladder, from a server that counts otherwise, is nobody's.
        if (medal >= 0 && medal < std::ssize(champions))
            champions[medal].push_back(entry->player);
    }
    return champions;
}

void TournamentWeekResultsScreen::initialize()
{
    manager_ = &ScreenManager::flow<TournamentWeekResultsScreenManager>();
    loading_ = LoadingDialog::waitFor(*this, getLS("TOURNAMENT_WEEK_RESULTS_LOADING"));
    Tournaments::finishWeek(bind(&TournamentWeekResultsScreen::onWeekFinished), failureHandler(loading_.releaser()));
}

void TournamentWeekResultsScreen::onWeekFinished(const Ref<PlayerTournamentWeek>& playerWeek)
{
    // Kept before startNewWeek() is called: onNewWeek() must show the week that has ended, not the
    // one that replaces it.
    week_ = Tournaments::currentWeek();
    // An absent answer becomes an empty record, so the later steps can use playerWeek_ without a
    // null check.
    playerWeek_ = playerWeek ? playerWeek : make<PlayerTournamentWeek>();
    Tournaments::startNewWeek(bind(&TournamentWeekResultsScreen::onNewWeek), failureHandler(loading_.releaser()));
}

void TournamentWeekResultsScreen::onNewWeek()
{
    add<TournamentWeekResults>(week_, championsOf(*week_, *playerWeek_), bind(&TournamentWeekResultsScreen::onContinue))
        ->setSize(display::stage().size());
    // Released after the results are added, so that the wait covers the screen until there is
    // something to show.
    loading_.release();
    // The results do not wait for this update, and its failure goes to the plain handler, without
    // the way home that the two earlier calls have.
    Tournaments::updateTournament([] { logger.info("New tournament week loaded."); }, AppError::getHandler(), true);
}

void TournamentWeekResultsScreen::onContinue() const
{
    const std::vector<int>& medals = playerWeek_->wonMedals;
    // An empty list and one of zeros, such as {0, 0, 0}, both take the path without medals.
    if (std::ranges::any_of(medals, [](int count) { return count > 0; }))
        manager_->onMedalsWon(medals);
    else
        manager_->onNoMedalsWon();
}

} // namespace brivio
