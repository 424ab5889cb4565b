/*
 * Walks the week's ladder and decides what follows from a game. A step is resolved from cup to
 * championship to round, and a miss at one level passes null on to the next. For a game, the first
 * player's rank selects a reward, and the reward's behaviour selects the next step and whether a
 * fee is due. Nothing is remembered between calls: the answers are derived from the cups and the
 * arguments.
 */
#include "game/model/TournamentWeek.h"

#include "game/model/TournamentGame.h"

namespace brivio {

namespace {

QString printChampionship(const TournamentChampionship& championship, int number)
{
    QString text = runtime::format("\n\t- championship {0} {1} (color:{2}) {3} rounds :", number, championship.title,
                                   championship.titleColor, championship.getNumRounds());
    // The printed numbers start at 1, whereas the indexes in a step start at 0.
    for (int index = 0; index < championship.getNumRounds(); ++index)
        text += runtime::format("\n\t\t- round {0} : {1}", index + 1, championship.getRound(index));
    return text;
}

QString printCup(const TournamentCup& cup, int number)
{
    QString text = runtime::format("\n - cup {0} {1} (medal name : {2})", number, cup.name, cup.medalName);
    for (int index = 0; index < cup.getChampsNumber(); ++index) {
        if (const auto championship = cup.getChampionship(index))
            text += printChampionship(*championship, index + 1);
    }
    return text;
}

} // namespace

Ref<TournamentCup> TournamentWeek::getCupFromStep(const Ref<TournamentStep>& step) const
{
    return step ? getCup(step->cup) : nullptr;
}

Ref<TournamentChampionship> TournamentWeek::getChampionshipFromStep(const Ref<TournamentStep>& step) const
{
    const auto cup = getCupFromStep(step);
    // A cup is found only for a step that is not null, so the step can be read here.
    return cup ? cup->getChampionship(step->championship) : nullptr;
}

Ref<TournamentRound> TournamentWeek::getRoundFromStep(const Ref<TournamentStep>& step) const
{
    const auto championship = getChampionshipFromStep(step);
    return championship ? championship->getRound(step->round) : nullptr;
}

Ref<TournamentStep> TournamentWeek::getNextStep(const Ref<TournamentStep>& step) const
{
    if (!step)
        return make<TournamentStep>(0, 0, 0);
    const auto championship = getChampionshipFromStep(step);
    // The unset step -1.-1.-1 ends here with null; only a null step leads to the first one.
    if (!championship)
        return nullptr;
    if (!championship->isLastRound(step->round))
        return make<TournamentStep>(step->cup, step->championship, step->round + 1);
    // In a cup of two championships with three rounds each, 0.0.1 leads to 0.0.2, 0.0.2 to 0.1.0,
    // and 0.1.2 to 1.0.0, or back to 0.0.0 when there is no further cup.
    if (!isLastStepOfCup(step))
        return make<TournamentStep>(step->cup, step->championship + 1, 0);
    return isLastCup(step->cup) ? getFirstStepOfCup(step) : make<TournamentStep>(step->cup + 1, 0, 0);
}

bool TournamentWeek::isLastStepOfCup(const Ref<TournamentStep>& step) const
{
    const auto championship = getChampionshipFromStep(step);
    return championship && championship->isLastRound(step->round)
        && getCupFromStep(step)->isLastChampionship(step->championship);
}

bool TournamentWeek::isLastStepOfWeek(const Ref<TournamentStep>& step) const
{
    // The first check also proves that the step is not null.
    return isLastStepOfCup(step) && isLastCup(step->cup);
}

Ref<TournamentStep> TournamentWeek::getFirstStepOfChampionship(const Ref<TournamentStep>& step)
{
    // The step must not be null, here and in getFirstStepOfCup.
    return make<TournamentStep>(step->cup, step->championship, 0);
}

Ref<TournamentStep> TournamentWeek::getFirstStepOfCup(const Ref<TournamentStep>& step)
{
    return make<TournamentStep>(step->cup, 0, 0);
}

Ref<TournamentRankReward> TournamentWeek::getRankReward(const Ref<TournamentStep>& step, int place) const
{
    const auto round = getRoundFromStep(step);
    return round ? round->getReward(place) : nullptr;
}

Ref<TournamentRankReward> TournamentWeek::getGameReward(const TournamentGame& game, const RuleContext& context) const
{
    // A finished game whose first player missed the target has rank -1 as well and so takes the
    // last reward.
    return getRankReward(game.tournamentStep, game.getRank(0, context));
}

Ref<TournamentRankReward> TournamentWeek::getRewardForCup(const Ref<TournamentCup>& cup)
{
    const auto championship = cup ? cup->getLastChampionship() : nullptr;
    const auto round = championship ? championship->getLastRound() : nullptr;
    // Winning a cup means going on from the last round of its last championship, so that round
    // holds the reward.
    return round ? round->getRewardForNextRound() : nullptr;
}

bool TournamentWeek::isLowestCoinsReward(const Ref<TournamentStep>& step, int place) const
{
    const auto reward = getRankReward(step, place);
    // Rewards without coins do not count as lower: among 100, 50 and 0 coins, the place with 50 is
    // the lowest, and so is the one with 0.
    const auto paysLess = [&](const auto& other) { return other && other->coins > 0 && other->coins < reward->coins; };
    return !reward || std::ranges::none_of(getRoundFromStep(step)->rewards, paysLess);
}

bool TournamentWeek::tournamentIsWon(const TournamentGame& game, const RuleContext& context) const
{
    const auto reward = getGameReward(game, context);
    // A running game already yields the last reward, which could be one for the next round, so the
    // game must be finished as well.
    return game.isFinished() && reward && reward->isNextRound();
}

Ref<TournamentStep> TournamentWeek::getStepAfter(const Ref<TournamentGame>& lastGame, const RuleContext& context) const
{
    if (!lastGame)
        return getNextStep(nullptr);
    const auto reward = getGameReward(*lastGame, context);
    // Happens when the game's step is not on this ladder or its round has no rewards.
    if (!reward)
        return nullptr;
    const auto& step = lastGame->tournamentStep;
    if (reward->isNextRound())
        return getNextStep(step);
    // A free replay stays on the same step; any other code goes back to round 0 of the
    // championship.
    return reward->isReplayFree() ? step : getFirstStepOfChampionship(step);
}

int TournamentWeek::getFeeAfter(const Ref<TournamentGame>& lastGame, const RuleContext& context) const
{
    const auto reward = lastGame ? getGameReward(*lastGame, context) : nullptr;
    // A round above 0 means that the player stays in the same championship, which costs nothing
    // more. Winning its last round leads to a round 0, where the fee is due again. The next step
    // is not null here, since a reward exists only for a step on the ladder.
    const bool goesOn = reward && reward->isNextRound() && getStepAfter(lastGame, context)->round > 0;
    return goesOn || (reward && reward->isReplayFree()) ? 0 : TournamentGame().getFee(context);
}

int TournamentWeek::getMedalWonWhenWinningStep(const Ref<TournamentStep>& step) const
{
    return isLastStepOfCup(step) ? step->cup : -1;
}

int TournamentWeek::getMedalWonFromBestStep(const Ref<TournamentStep>& bestStep) const
{
    if (isLastStepOfCup(bestStep))
        return bestStep->cup;
    // Being in a cup means that the one before it was won: a best step of 2.0.1 gives medal 1,
    // unless it ends cup 2, while an unfinished cup 0 gives none.
    return bestStep && bestStep->cup > 0 ? bestStep->cup - 1 : -1;
}

QString TournamentWeek::getMedalName(int cupIndex) const
{
    const auto cup = getCup(cupIndex);
    return cup ? cup->medalName : QString();
}

QString TournamentWeek::print() const
{
    QString text = runtime::format("Tournament week for week starting at {0} :", weekStartDate);
    for (int index = 0; index < getCupsNumber(); ++index) {
        // A null cup is left out, but the cups after it keep their numbers.
        if (const auto cup = getCup(index))
            text += printCup(*cup, index + 1);
    }
    return text;
}

} // namespace brivio
