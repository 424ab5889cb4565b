/*
 * Picks a round's reward by place or by its behaviour, finds a cup's last championship and gives
 * short texts for rewards and rounds.
 */
#include "game/model/TournamentCup.h"

namespace brivio {

TournamentRankReward::TournamentRankReward(int coins, QString behavior)
    : coins(coins)
    , behavior(std::move(behavior))
{
}

QString TournamentRankReward::toString() const
{
    // A reward of 50 coins with code NS prints as NS+50C.
    return coins > 0 ? runtime::format("{0}+{1}C", behavior, coins) : behavior;
}

Ref<TournamentRankReward> TournamentRound::getReward(int place) const
{
    const auto reward = itemAt(rewards, place);
    // A null entry falls back to the last reward too. For an empty list the index is -1, so the
    // result is null.
    return reward ? reward : itemAt(rewards, std::ssize(rewards) - 1);
}

Ref<TournamentRankReward> TournamentRound::getRewardForNextRound() const
{
    return findFirst(rewards, [](const auto& reward) { return reward && reward->isNextRound(); });
}

QString TournamentRound::toString() const
{
    return runtime::format("<TournamentRound[questions:{0}|numPlayers:{1}|poolSize:{2}|rewards:{3}|themes:{4}]>",
                           joined(questionDiffSequence), numPlayers, opponentsPoolSize, joined(rewards),
                           joined(themesIds));
}

Ref<TournamentChampionship> TournamentCup::getLastChampionship() const
{
    return getChampionship(getChampsNumber() - 1);
}

} // namespace brivio
