#include "game/screens/managers/HeadsUpScreenManager.h"

#include "game/ads/Ads.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/screens/managers/HomeScreenManager.h"

namespace brivio {

HeadsUpScreenManager::HeadsUpScreenManager(Ref<HeadsUpGame> game)
    : GameScreenManager(CLASS_NAME)
    , game_(std::move(game))
{
    refreshGame();
    if (game_->isFinished()) {
        addNextGameChain();
    } else if (HeadsUps::getState(game_) == HeadsUpState::PLAYABLE) {
        if (game_->prevGame && !game_->prevGame->hasSeenResults(GameData::player))
            addResultsChain(game_->prevGame);
        addScreen({.id = Screens::HEADS_UP_PLAY_SCREEN, .forcePush = true, .checkCoins = true});
    } else {
        // The opponent's turn, which a home row drawn before the player's turn was stored still offers to play: the
        // game has no results yet, only the summary that follows a turn.
        addTurnSummary();
    }
    logCreation();
}

/// The cache holds the newest game of each series, which a screen may just have stored.
void HeadsUpScreenManager::refreshGame()
{
    const Ref<Player> opponent = game_->getOpponent(GameData::player);
    if (const auto newest = opponent ? HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, opponent->id) : nullptr)
        game_ = newest;
}

/// A game that a player gave up has no winner, so no score or coins to show: the give-up pop-up told its end, and the
/// series goes on with the next game.
void HeadsUpScreenManager::addResultsChain(const Ref<HeadsUpGame>& game)
{
    if (game->isGivenUp())
        return;
    const auto data = withData(GameInputs{game});
    addScreen(
        {.id = Screens::HEADS_UP_TURN_SUMMARY_SCREEN, .data = data, .forcePush = true, .displayAchievements = true});
    addResults({.id = Screens::HEADS_UP_RESULTS_SCREEN, .data = data, .forcePush = true});
}

void HeadsUpScreenManager::addNextGameChain()
{
    addResultsChain(game_);
    const Ref<Player> opponent = game_->getOpponent(GameData::player);
    const HeadsUpThemePickerInputs inputs{.opponentId = opponent ? opponent->id : QString()};
    addScreen({.id = Screens::HEADS_UP_THEME_PICKER_SCREEN, .data = withData(inputs), .forcePush = true});
    addScreen({.id = Screens::HEADS_UP_PLAY_SCREEN, .forcePush = true});
}

void HeadsUpScreenManager::turnFinished(const Ref<HeadsUpGame>& stored)
{
    game_ = stored;
    canDisplayNextAd = Ads::shouldShowGameInterstitial(game_);
    if (game_->isFinished() && game_->isSecondPlayer(GameData::player))
        addNextGameChain();
    else
        addTurnSummary();
    logChain();
}

void HeadsUpScreenManager::addTurnSummary()
{
    addLastScreen(
        {.id = Screens::HEADS_UP_TURN_SUMMARY_SCREEN, .data = withData(GameInputs{game_}), .forcePush = true});
}

void HeadsUpScreenManager::nextGameCreated()
{
    refreshGame();
    goToNextScreen();
}

void HeadsUpScreenManager::goToHomeScreen()
{
    switchTo<HomeScreenManager>();
}

} // namespace brivio
