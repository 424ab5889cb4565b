/*
 * Settles a finished tournament turn on construction: it works out rank and reward, starts the
 * save, applies coins and rating, and looks for a friend the player has overtaken. The backend's
 * answer arrives later through saveComplete() or endSave(), which close the saving state and call
 * onSaveComplete. When the player asks to go on, onEnterNextStepAsked() enters the next step,
 * after an interstitial if one is due.
 */
#include "game/turn/TournamentResultsController.h"

#include "game/ads/Ads.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/PlayerEloRating.h"
#include "game/data/QuestionsAnswered.h"
#include "game/data/Tournaments.h"
#include "game/event/ScreenReactions.h"
#include "game/service/TournamentService.h"
#include "game/social/OpenGraph.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Random.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TournamentResultsController"};

/// A step that is no longer on the ladder earns nothing.
Ref<TournamentRankReward> rewardOf(const TournamentWeek& week, const Ref<TournamentStep>& step, int rank)
{
    // The substitute carries 0 coins, so callers can read the reward without a null test.
    const Ref<TournamentRankReward> reward = week.getRankReward(step, rank);
    return reward ? reward : make<TournamentRankReward>(0, TournamentRankReward::NOTHING);
}

/// How much an overtaking would mean to the player; 0 is too little to show.
int closeness(const Ref<Player>& player)
{
    // Scores run from 0 to 3. A Facebook player (2) outranks someone known only from a
    // head-to-head (1), and being both gives 3.
    return (player->isFacebookPlayer() ? 2 : 0)
        + (HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, player->id) ? 1 : 0);
}

} // namespace

// The initializers build on each other, so the fields must stay declared in this order: the reward
// needs week and rank, the medal needs the reward. The rating difference is also worked out before
// the body applies it. A current week must exist, as it is dereferenced at once.
TournamentResultsController::TournamentResultsController(Ref<TournamentGame> game, Ref<Turn> turn)
    : game_(std::move(game))
    , turn_(std::move(turn))
    , currentWeek_(Tournaments::currentWeek())
    , rank_(game_->getRank())
    , reward_(rewardOf(*currentWeek_, game_->tournamentStep, rank_))
    , medalWon_(reward_->isNextRound() ? currentWeek_->getMedalWonWhenWinningStep(game_->tournamentStep) : -1)
    , eloRatingDiff_(PlayerEloRating::getEloRatingDiffAfterTournament(game_))
{
    saveTurn(); // It needs the questions.
    applyReward();
    // Emptied before the game becomes the current tournament, so that it is held without its
    // questions.
    game_->questions.clear();
    Tournaments::setCurrentTournament(game_);
    tournamentFriendJostled_ = jostleTournamentFriend();
}

void TournamentResultsController::saveTurn()
{
    TournamentService::saveTurn(turn_, QuestionsAnswered::getQuestionsAnsweredForTheFirstTime(turn_),
                                bind(&TournamentResultsController::saveComplete),
                                bind(&TournamentResultsController::endSave));
    // Comes second because the call above asks which questions are new, and caching them first
    // could change the answer.
    QuestionsAnswered::cacheQuestionsAnsweredForTheFirstTime(turn_);
}

void TournamentResultsController::saveComplete()
{
    // The saving state is closed and the listener told before the medal is posted. A refused turn
    // goes straight to endSave() and posts no medal.
    endSave(nullptr);
    // Cup 0 is a real medal; only -1 means none.
    if (medalWon_ > -1)
        OpenGraph::winMedal(medalWon_);
}

void TournamentResultsController::endSave(const Ref<BackendError>& error)
{
    isSaving_ = false;
    saveError_ = error;
    // The fields are set first so that the listener reads the final state. Emptying the slot
    // before the call means it can't be called a second time.
    callIfSet(std::exchange(onSaveComplete, {}));
}

void TournamentResultsController::applyReward() const
{
    if (reward_->coins > 0)
        GameData::addCoins(reward_->coins);
    // Applied whether the step was won or lost, unlike the best step, which only a win can raise.
    GameData::applyEloRatingDiff(eloRatingDiff_);
    if (reward_->isNextRound() && game_->tournamentStep->isHigherStepThan(Tournaments::getBestStep()))
        Tournaments::setBestStep(game_->tournamentStep);
}

Ref<Player> TournamentResultsController::jostleTournamentFriend() const
{
    if (const char* reason = refuseOvertaking()) {
        logger.info(reason);
        return nullptr;
    }
    RefList<Player> candidates = Tournaments::getJostlableFriendsInChampionship(game_->tournamentStep);
    // max_element returns the first of equal candidates, so shuffling first makes the choice among
    // equally close friends random.
    runtime::Random::shuffle(candidates);
    const auto closest = std::ranges::max_element(candidates, {}, closeness);
    // With no candidates the iterator is the end and must not be read. A best score of 0 counts as
    // nobody.
    if (closest != candidates.end() && closeness(*closest) > 0)
        return *closest;
    logger.info("No friend overtaken.");
    return nullptr;
}

// Overtaking needs all of these: a won step, the last round of its championship, a next step in
// another championship, and a medal still to win. The first condition that fails supplies the
// message.
const char* TournamentResultsController::refuseOvertaking() const
{
    const Ref<TournamentStep>& step = game_->tournamentStep;
    if (!reward_->isNextRound())
        return "Tournament is lost, no overtaken friend.";
    if (!currentWeek_->getChampionshipFromStep(step)->isLastRound(step->round))
        return "This is not the last round of the championship, no overtaken friend.";
    if (const auto next = currentWeek_->getNextStep(step); !next || next->isInSameChampionship(step))
        return "Player is not moving up in the list, no friend overtaken.";
    if (Tournaments::currentPlayerWeek()->hasWonAllMedals())
        return "Player already won all medals, no overtaken friend.";
    return nullptr;
}

void TournamentResultsController::onEnterNextStepAsked()
{
    // Ignores repeated requests while the advert is up, which would otherwise enter the step more
    // than once.
    if (adIsBeingDisplayed_)
        return logger.info("An ad is being displayed, cannot enter next step.");
    if (!shouldDisplayAdBeforeEnteringNextStep())
        return tryToEnterNextStep();
    // Raised before the advert is requested, so a callback that comes at once still finds it set
    // and can lower it.
    adIsBeingDisplayed_ = true;
    logger.info("Displaying an ad before entering next tournament step ...");
    // Given for both outcomes, so the player goes on whichever of the two is called.
    const auto enter = bind(&TournamentResultsController::tryToEnterNextStep);
    Ads::showGameInterstitial({}, enter, enter);
}

// The order of the tests matters, since each runs only if those before it passed. A player without
// tickets gets no advert.
bool TournamentResultsController::shouldDisplayAdBeforeEnteringNextStep() const
{
    // The second test counts this game, whatever the third says.
    return Ads::shouldShowGameInterstitial(game_) && Ads::ensureCanShowGameInterstitial()
        && GameData::getAvailableTickets() != 0;
}

void TournamentResultsController::tryToEnterNextStep()
{
    adIsBeingDisplayed_ = false;
    logger.info("Trying to enter next tournament step ...");
    Tournaments::tryToEnterNextStep(ScreenReactions::get().startWait());
}

} // namespace brivio
