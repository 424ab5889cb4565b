/*
 * Plays one turn against an opponent's replay. The turn either resumes from a stored one or begins
 * with a fetch of questions and a countdown. It ends when the player finishes or when the replay
 * arrives first, and both ways run turnFinished(), which settles the end pop-up.
 */
#include "game/screens/game/TwoPlayersPlayScreen.h"

#include "game/App.h"
#include "game/backend/ServerDate.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/model/TwoPlayersGame.h"

namespace brivio {

namespace {

// The bounds are inclusive: 20,000 ms is FANTASTIC, 20,001 is GREAT and 50,001 is JUST_IN_TIME.
PlayPopUp::Kind praiseFor(double milliseconds)
{
    if (milliseconds <= 20'000)
        return PlayPopUp::FANTASTIC;
    if (milliseconds <= 30'000)
        return PlayPopUp::GREAT;
    return milliseconds <= 50'000 ? PlayPopUp::GOOD : PlayPopUp::JUST_IN_TIME;
}

} // namespace

Ref<TwoPlayersGame> TwoPlayersPlayScreen::twoPlayersGame() const
{
    return std::dynamic_pointer_cast<TwoPlayersGame>(game);
}

void TwoPlayersPlayScreen::initialize()
{
    if (game && !twoPlayersGame())
        throw AppError(runtime::format("The supplied game is not a TwoPlayersGame ! -> {0}", game));
    PlayScreen::initialize();
    App::addEventListener(AppEvent::ENTER_MAINTENANCE, this, &TwoPlayersPlayScreen::onEnterMaintenance);
    if (resumeStoredTurn())
        return resumeCachedTurn();
    fetchQuestions([game = game, start = bind(&TwoPlayersPlayScreen::startCountDownOnNextFrame)] {
        GameData::cacheGame(game);
        start();
    });
}

void TwoPlayersPlayScreen::startCountDownOnNextFrame()
{
    after(0, &TwoPlayersPlayScreen::startCountDown);
}

void TwoPlayersPlayScreen::resumeCachedTurn()
{
    onResumeCachedTurn();
    // The play time is read when the lambda runs, thus after any fetch. A negative one resumes at
    // 0.
    const auto resume = bind([this] { resumeGame(std::max(0, toInt(currentTurn()->getPlayTime(ServerDate::get())))); });
    if (game->questions.empty())
        fetchQuestions(resume);
    else
        resume();
}

void TwoPlayersPlayScreen::startGame()
{
    PlayScreen::startGame();
    const Ref<Player> opponent = twoPlayersGame()->getOpponent(GameData::player);
    // A replay that never reached the end cannot beat the player, so nobody listens for its
    // completion.
    if (const Ref<Turn> turn = opponent ? game->findTurn(opponent) : nullptr; turn && turn->endReached())
        raceBar().addEventListener(RCGBar::OPPONENT_REPLAY_COMPLETE, this, &TwoPlayersPlayScreen::opponentFinished);
}

void TwoPlayersPlayScreen::opponentFinished()
{
    raceBar().stop();
    // Set before turnFinished(), which chooses a pop-up only when there is none.
    endPopUpType = PlayPopUp::LOST;
    play().opponentFinished();
    turnFinished();
    exitScreen();
}

void TwoPlayersPlayScreen::turnFinished()
{
    // Goes first, so that a replay completing later cannot turn an ended turn into a loss.
    raceBar().removeEventListeners(RCGBar::OPPONENT_REPLAY_COMPLETE, this);
    PlayScreen::turnFinished();
    if (!endPopUpType)
        endPopUpType = chooseEndPopUp();
}

std::optional<PlayPopUp::Kind> TwoPlayersPlayScreen::chooseEndPopUp() const
{
    // While the game is open there is no winner, so the player's own time decides.
    if (!game->isFinished())
        return praiseFor(currentTurn()->getTime());
    if (GameData::player->equivalent(twoPlayersGame()->winner))
        return PlayPopUp::WON;
    if (GameData::player->equivalent(twoPlayersGame()->loser))
        return PlayPopUp::LOST;
    return std::nullopt;
}

void TwoPlayersPlayScreen::onEnterMaintenance()
{
    abandon();
    play().interrupted();
}

} // namespace brivio
