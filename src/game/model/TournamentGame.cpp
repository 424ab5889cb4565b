/*
 * Ranks the turns of a round once they are finished and tells who came before and behind the
 * player at index 0. The ranking is filled by end and read by the other methods. Its entries are
 * turn indexes that also look up players, so both lists need the same order.
 */
#include "game/model/TournamentGame.h"

#include <numeric>

namespace brivio {

int TournamentGame::getRank(int turnIndex, const RuleContext& context) const
{
    const auto turn = itemAt(turns, turnIndex);
    if (!isFinished() || ranking.size() != turns.size() || !turn || !turn->endReached(context))
        return -1;
    return indexWhere(ranking, [turnIndex](int index) { return index == turnIndex; });
}

Ref<Player> TournamentGame::getPlayerWithRank(int rank) const
{
    return rank >= 0 && rank < std::ssize(ranking) ? itemAt(players, ranking[rank]) : nullptr;
}

RefList<Player> TournamentGame::getBetterPlayers(const RuleContext& context) const
{
    if (const int rank = getRank(0, context); rank >= 0)
        return playersRanked(0, rank);
    // Without a place of their own, the first player has everyone who reached the target ahead of
    // them, listed in player order rather than by rank. While the game runs nobody has a rank, so
    // the list is empty.
    RefList<Player> better;
    for (int index = 1; index < std::ssize(players); ++index) {
        if (getRank(index, context) >= 0)
            better.push_back(players[index]);
    }
    return better;
}

RefList<Player> TournamentGame::getWorsePlayers(const RuleContext& context) const
{
    const int rank = getRank(0, context);
    // Includes the players who missed the target, as they are in the ranking too.
    return rank < 0 ? RefList<Player>() : playersRanked(rank + 1, static_cast<int>(ranking.size()));
}

int TournamentGame::getFee(const RuleContext& context) const
{
    return context.getInt("TOURNAMENT_TICKET_FEE");
}

void TournamentGame::end(Date at, const RuleContext& context)
{
    if (isFinished() || !areAllTurnsFinished())
        return;
    ranking.resize(turns.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    // Equal results keep their turn order, so index 0 comes first in a tie. getResult throws for
    // an unfinished turn, hence the check before sorting.
    std::ranges::stable_sort(ranking, &TurnResult::beats, [&](int index) { return turns[index]->getResult(context); });
    finishedAt = at;
}

RefList<Player> TournamentGame::playersRanked(int from, int to) const
{
    RefList<Player> ranked;
    for (int rank = from; rank < to; ++rank) {
        if (auto player = getPlayerWithRank(rank))
            ranked.push_back(std::move(player));
    }
    return ranked;
}

} // namespace brivio
