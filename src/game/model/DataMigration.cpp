/*
 * Brings stored games of older shapes up to date in place, filling only what is still empty, so a
 * second run changes nothing.
 */
#include "game/model/DataMigration.h"

#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"

#include <set>

namespace brivio::data_migration {

void migrateTo_1_18(ChallengeGame& game)
{
    if (!game.earnedCoins.empty())
        return;
    game.earnedCoins = {0, 0};
    if (game.resultsSeenBy.size() == 1)
        game.resultsSeenBy.push_back(false);
    if (!game.isFinished())
        return;

    // Overdue is tested first and returns the stake to the first player alone; a draw returns it
    // to both, and a winner gets double.
    if (game.overdue(*game.finishedAt))
        game.earnedCoins[0] = game.stake;
    else if (game.isDraw)
        game.earnedCoins = {game.stake, game.stake};
    else if (game.players.size() == 2 && game.getPlayerIndex(game.winner) >= 0)
        game.setEarnedCoins(game.winner, 2 * game.stake);
}

void migrateTo_2_0(HeadsUpGame& game)
{
    std::set<const HeadsUpGame*> visited;
    // Walks back through the previous games, stopping before a key game. The visited set ends the
    // walk if the chain loops.
    for (auto* each = &game; each && !each->isKey && visited.insert(each).second; each = each->prevGame.get()) {
        if (each->score.empty())
            each->score = each->matchScore.empty() ? std::vector{0, 0} : each->matchScore;
        if (each->hasBeenGivenUp && !each->givenUpBy)
            each->givenUpBy = each->loser;
    }
}

} // namespace brivio::data_migration
