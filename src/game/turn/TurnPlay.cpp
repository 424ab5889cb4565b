/*
 * Carries one turn from fetching its questions to settling its result, for tournaments and
 * two-player games. Shown questions and answers are stamped with server time, and a running
 * two-player turn is cached after each so that resumeStored() can pick it up again. finish() ends
 * the game and reports it, then hands a tournament to TournamentResultsController or settles a
 * two-player game here: save, coins, rating, storage and ticket fees.
 */
#include "game/turn/TurnPlay.h"

#include "game/App.h"
#include "game/analytics/Analytics.h"
#include "game/apprater/ApplicationRaterHandler.h"
#include "game/backend/ServerDate.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/PlayerEloRating.h"
#include "game/data/QuestionsAnswered.h"
#include "game/data/Tournaments.h"
#include "game/data/UnsavedTurns.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"
#include "game/service/ChallengeService.h"
#include "game/service/GameService.h"
#include "game/service/TournamentService.h"
#include "game/social/OpenGraph.h"
#include "game/turn/TournamentResultsController.h"

namespace brivio {

namespace {

// A game that is not for two players is taken to be a tournament; another kind would make the
// reference cast throw. Without a current week a tournament counts as not won.
bool isWonByPlayer(const Game& game)
{
    if (const auto* duel = dynamic_cast<const TwoPlayersGame*>(&game))
        return GameData::player->equivalent(duel->winner);
    const auto week = Tournaments::currentWeek();
    return week && week->tournamentIsWon(dynamic_cast<const TournamentGame&>(game));
}

} // namespace

void TurnPlay::fetchQuestions(const Ref<Game>& game, Callback onFetched, FailureCallback onFailure)
{
    // onFailure is copied into the lambda because the original is moved away in the request below.
    const auto received = [game, onFetched = std::move(onFetched), onFailure] {
        // An empty list or a single null question fails the whole fetch, so onFetched can rely on
        // every question being there.
        if (game->questions.empty() || std::ranges::count(game->questions, nullptr) > 0)
            return onFailure(make<BackendError>(BackendError::UNEXPECTED_SERVER_ERROR));
        onFetched();
    };
    GameService::getGameplayData(game, App::picQuality, received, std::move(onFailure));
}

void TurnPlay::startTournament(Callback onStarted, FailureCallback onFailure)
{
    TournamentService::startedTournament(std::move(onStarted), std::move(onFailure));
}

void TurnPlay::refreshChallenges()
{
    ChallengeService::updateChallengeList();
}

// storedGame_ is set from the field, since the parameter has been moved from by then. This relies
// on game_ being declared first.
TurnPlay::TurnPlay(Ref<Game> game, Ref<Turn> turn)
    : game_(std::move(game))
    , turn_(std::move(turn))
    , storedGame_(game_)
{
}

bool TurnPlay::isTwoPlayers() const
{
    return std::dynamic_pointer_cast<TwoPlayersGame>(game_) != nullptr;
}

bool TurnPlay::resumeStored()
{
    // Only two-player turns are ever cached, so a tournament always starts afresh.
    const Ref<Turn> stored = isTwoPlayers() ? UnsavedTurns::getFromCache(turn_) : nullptr;
    if (!stored)
        return false;
    turn_ = stored;
    // The stored turn refers to its own game object. Keeping the old game would leave the answers
    // and the questions on two different copies.
    storedGame_ = game_ = stored->getGame();
    return true;
}

void TurnPlay::questionShown(int index)
{
    turn_->questionDisplayed(index, ServerDate::get());
    keepUnfinished();
}

bool TurnPlay::answer(int index, int choice, bool isJoker)
{
    const Ref<Question> question = game_->getQuestionAt(index);
    const bool isCorrect = question->isCorrectAnswer(choice);
    turn_->answer(index, ServerDate::get(), question->difficulty, isCorrect ? Turn::ANSWER_CORRECT : Turn::ANSWER_WRONG,
                  isJoker);
    // Only the first question is posted, so a turn makes one such post at most.
    if (index == 0)
        OpenGraph::answer(question);
    // Cached after the answer is recorded, so a resumed turn includes it.
    keepUnfinished();
    return isCorrect;
}

void TurnPlay::correctAnswerHighlighted(int index)
{
    turn_->markCorrectAnswerHighlighted(index);
}

void TurnPlay::timeOut()
{
    turn_->timeOut(ServerDate::get());
}

void TurnPlay::opponentFinished()
{
    turn_->finishedAt = ServerDate::get();
}

/// The turn outlives the process, which may be killed at any moment of it.
void TurnPlay::keepUnfinished() const
{
    // A turn that has reached its end is not cached again; finish() takes over and drops the
    // stored copy.
    if (isTwoPlayers() && !turn_->isFinished())
        UnsavedTurns::cache(turn_);
}

void TurnPlay::finish()
{
    // Has to come first: the results controller expects a game that has ended and been ranked.
    finishAnyMode();
    if (const auto tournament = std::dynamic_pointer_cast<TournamentGame>(game_))
        tournamentResults_ = make<TournamentResultsController>(tournament, turn_);
    else
        finishTwoPlayers();
}

void TurnPlay::finishAnyMode() const
{
    game_->end(ServerDate::get());
    App::dispatchEventWith(AppEvent::TURN_PLAYED, turn_);
    const auto duel = std::dynamic_pointer_cast<TwoPlayersGame>(game_);
    // Tournaments, and two-player games without a theme, report an empty theme id.
    AchievementsProgress::finishedTurn(turn_, duel && duel->theme ? duel->theme->id : QString());
    Analytics::finishedTurn(turn_);
    // A two-player game can still be open after this turn; then only the turn counts, not the
    // game.
    if (!game_->isFinished())
        return;
    AchievementsProgress::finishedGame(game_);
    if (isWonByPlayer(*game_))
        ApplicationRaterHandler::registerSignificantEvent();
}

void TurnPlay::finishTwoPlayers()
{
    GameService::saveTurn(turn_, QuestionsAnswered::getQuestionsAnsweredForTheFirstTime(turn_));
    QuestionsAnswered::cacheQuestionsAnsweredForTheFirstTime(turn_);
    const auto duel = std::static_pointer_cast<TwoPlayersGame>(game_);
    // Coins wait until the game itself is over, whereas the rating change below is applied after
    // every turn.
    if (duel->isFinished()) {
        duel->sawResults(GameData::player);
        giveEarnedCoins();
    }
    // Worked out before it is applied, then written to the game before storeWithoutQuestions()
    // caches it, so the stored game carries the change.
    const int ratingDiff = PlayerEloRating::getEloRatingDiffAfterTwoPlayersGame(duel);
    GameData::applyEloRatingDiff(ratingDiff);
    duel->setEloRatingDiff(GameData::player, ratingDiff);
    storeWithoutQuestions();
    // This call and the next both return at once for a game of another kind, so at most one fee is
    // taken here.
    finishHeadsUp();
    finishChallenge();
}

void TurnPlay::giveEarnedCoins() const
{
    const auto duel = std::static_pointer_cast<TwoPlayersGame>(game_);
    // A game that earned nothing adds no entry; the achievement part is worked out from the same
    // total.
    if (const int coins = GameData::getPlayerEarnedCoinsForGame(GameData::player, duel); coins != 0)
        GameData::addCoins(coins, duel->getEarnedCoinsForAchievement(GameData::player, coins), coins);
}

/// The turn that opens a series' next game comes with the one that has closed the last, and pays once.
void TurnPlay::finishHeadsUp() const
{
    const auto headsUp = std::dynamic_pointer_cast<HeadsUpGame>(game_);
    if (!headsUp)
        return;
    const Ref<HeadsUpGame>& previous = headsUp->prevGame;
    // The opening game has no previous one, so it pays. The turn that closes a game pays because
    // the game is finished. The turn that then opens the next game finds a previous one that was
    // not given up, and pays nothing.
    if (headsUp->isFinished() || !previous || previous->isGivenUp())
        GameData::consumeTickets(headsUp->getFee());
}

void TurnPlay::finishChallenge() const
{
    const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game_);
    if (!challenge)
        return;
    GameData::consumeTickets(challenge->getFee());
    OpenGraph::create(challenge);
    if (!turn_->endReached())
        challenge->sawResults(GameData::player);
}

void TurnPlay::storeWithoutQuestions()
{
    // Cleared before caching so that the store keeps the game without its questions; anything that
    // still needs them has to run earlier.
    game_->questions.clear();
    GameData::cacheGame(game_);
    UnsavedTurns::removeFromCache(turn_);
    const auto headsUp = std::dynamic_pointer_cast<HeadsUpGame>(game_);
    // When the series has gone on, the store's game is the next one, not the one just played.
    storedGame_ = headsUp && headsUp->nextGame ? headsUp->nextGame : game_;
}

void TurnPlay::interrupted()
{
    // A finished game keeps its result, and a tournament has no stored turn to put back.
    if (game_->isFinished() || !isTwoPlayers())
        return;
    // Reset before storing, so the cached game holds an unplayed turn. The unfinished copy is
    // dropped as well, which keeps resumeStored() from bringing the stopped turn back.
    turn_->reset();
    storeWithoutQuestions();
}

} // namespace brivio
