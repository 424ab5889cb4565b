/*
 * Remembers that a week's results are due and, when asked, switches to a flow that shows them and
 * then goes home, directly or by way of a medal screen.
 */
#include "game/screens/managers/TournamentWeekResultsScreenManager.h"

#include "game/screens/managers/HomeScreenManager.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"

namespace brivio {

namespace {

const runtime::Logger logger{TournamentWeekResultsScreenManager::CLASS_NAME};

// Kept outside the class instances, so the request can be made before a manager exists. display()
// clears it.
bool isPending = false;

} // namespace

TournamentWeekResultsScreenManager::TournamentWeekResultsScreenManager(std::function<void()> onComplete)
    : ScreenManager(CLASS_NAME)
    , onComplete_(std::move(onComplete))
{
    addScreen({Screens::TOURNAMENT_WEEK_RESULTS_SCREEN});
}

void TournamentWeekResultsScreenManager::needsToBeDisplayed()
{
    logger.info("tournament week result needsToBeDisplayed");
    isPending = true;
}

bool TournamentWeekResultsScreenManager::canDisplay()
{
    return isPending;
}

void TournamentWeekResultsScreenManager::display(std::function<void()> onComplete)
{
    logger.info("display tournament week result");
    isPending = false;
    switchTo<TournamentWeekResultsScreenManager>(std::move(onComplete));
}

void TournamentWeekResultsScreenManager::onNoMedalsWon()
{
    switchTo<HomeScreenManager>();
}

void TournamentWeekResultsScreenManager::onMedalsWon(const std::vector<int>& wonMedals)
{
    addScreen({Screens::TOURNAMENT_WEEK_RESULTS_MEDAL_WON_SCREEN, withData(WeekMedalsInputs{wonMedals})});
    // Must be set before the move after the medal screen, which finds the chain at its end.
    setNextManager<HomeScreenManager>();
    goToNextScreen();
}

void TournamentWeekResultsScreenManager::dispose()
{
    // Posted under an unlimited lifetime because the base call ends this manager's own. It also
    // fires for a manager replaced while still waiting for its switch.
    if (onComplete_)
        runtime::post(runtime::forever(), std::move(onComplete_));
    ScreenManager::dispose();
}

} // namespace brivio
