/*
 * Starts the flow with the play screen alone and, once the turn is over, appends the screens its
 * outcome calls for. turnFinished only extends the chain; the move to the summary is made
 * separately. The results controller is stored first because the choice of screens depends on it,
 * and it is ended together with the flow.
 */
#include "game/screens/managers/TournamentScreenManager.h"

#include "game/model/TournamentGame.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/turn/TournamentResultsController.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{TournamentScreenManager::CLASS_NAME};

} // namespace

TournamentScreenManager::TournamentScreenManager(Ref<TournamentGame> tournament)
    : GameScreenManager(CLASS_NAME)
    , tournament_(std::move(tournament))
{
    // `checkCoins` makes moveBy consult the coins pop-up before the play screen is displayed.
    addScreen({.id = Screens::TOURNAMENT_PLAY_SCREEN,
               .data = withData(GameInputs{tournament_}),
               .forcePush = true,
               .checkCoins = true});
    logCreation();
}

void TournamentScreenManager::turnFinished(std::shared_ptr<TournamentResultsController> controller)
{
    controller_ = std::move(controller);
    logger.info("Adding the turn summary screen.");
    addScreen({.id = Screens::TOURNAMENT_TURN_SUMMARY_SCREEN, .forcePush = true, .displayAchievements = true});
    // -1 stands for no medal, so 0 already counts as one won.
    if (controller_->medalWon() > -1) {
        logger.info("Player won a medal, adding a medal screen.");
        addScreen({.id = Screens::TOURNAMENT_MEDAL_WON_SCREEN, .forcePush = true});
    }
    if (const Ref<Player> overtaken = controller_->tournamentFriendJostled()) {
        logger.info("A tournament friend ({0}) has been overtaken, adding a TournamentFriendJostledScreen.", overtaken);
        const TournamentFriendJostledInputs inputs{tournament_, overtaken};
        addScreen({.id = Screens::TOURNAMENT_FRIEND_JOSTLED_SCREEN, .data = withData(inputs), .forcePush = true});
    }
    if (const auto& overtaking = jostledFriend()) {
        logger.info("A ranking friend ({0}) has been overtaken, adding a RankingFriendJostledScreen.",
                    overtaking->friendPlayer);
        addScreen(
            {.id = Screens::FRIENDS_RANKING_FRIEND_JOSTLED_SCREEN, .data = withData(*overtaking), .forcePush = true});
    }
    logger.info("Adding the results screen.");
    addScreen({.id = Screens::TOURNAMENT_RESULTS_SCREEN, .forcePush = true});
    logChain();
}

void TournamentScreenManager::onHomeBtn()
{
    // An advert needs both the flow's permission and the flag on the current screen, and both must
    // be set before the move, which reads them in spliceAdvert.
    canDisplayNextAd = true;
    currentScreen().displayAds = true;
    goToNextScreen();
}

void TournamentScreenManager::exitToHomeScreen()
{
    logger.info("Exiting the tournament, moving to the home screen ...");
    // Switches directly instead of moving along the chain, so the remaining screens are skipped
    // and no achievements or advert are spliced in.
    switchTo<HomeScreenManager>();
}

void TournamentScreenManager::dispose()
{
    // Null if the flow ends before the turn does.
    if (controller_)
        controller_->endLifetime();
    GameScreenManager::dispose();
}

} // namespace brivio
