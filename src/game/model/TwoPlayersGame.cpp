/*
 * Settles a two-player game and keeps per-player records at the same index as the player list.
 * Once both turns are finished, end() compares their results and stores either a draw or a winner
 * and a loser. The coin lookup later reads that stored outcome, not the turns. The setters find
 * the player's index through seatOf, which throws for a null player or a stranger.
 */
#include "game/model/TwoPlayersGame.h"

namespace brivio {

std::optional<int> TwoPlayersGame::winnerIndex(const TurnResult& first, const TurnResult& second)
{
    // Needed before beats(): two missed targets must give a draw, not fall through to index 1.
    if (!first.endReached && !second.endReached)
        return std::nullopt;
    return first.beats(second) ? 0 : 1;
}

Ref<Player> TwoPlayersGame::getOpponent(const Ref<Player>& player) const
{
    if (players.size() != 2)
        return nullptr;
    return player && hasId(player->id)(players[0]) ? players[1] : players[0];
}

bool TwoPlayersGame::hasSeenResults(const Ref<Player>& player) const
{
    return itemAt(resultsSeenBy, seatOf("hasSeenResults", player));
}

// An index outside the list reads as 0 instead of throwing, unlike the setter.
int TwoPlayersGame::getEloRatingDiff(const Ref<Player>& player) const
{
    return itemAt(eloRatingDiffs, getPlayerIndex(player));
}

int TwoPlayersGame::getEarnedCoins(const Ref<Player>& player, const RuleContext& context) const
{
    if (!isFinished())
        throw misuse("getEarnedCoins", player, "the game is not finished yet !");
    if (!isPlaying(player))
        throw misuse("getEarnedCoins", player, "the player is not playing this game !");
    // A fixed amount is paid before the outcome is looked at.
    if (const auto coins = getFixedCoins(context))
        return *coins;
    return getCoinsFor(outcomeFor(player), context);
}

void TwoPlayersGame::sawResults(const Ref<Player>& player)
{
    setItemAt(resultsSeenBy, seatOf("sawResults", player), true);
}

void TwoPlayersGame::setEarnedCoins(const Ref<Player>& player, int coins)
{
    setItemAt(earnedCoins, seatOf("setEarnedCoins", player), coins);
}

void TwoPlayersGame::setEloRatingDiff(const Ref<Player>& player, int diff)
{
    setItemAt(eloRatingDiffs, seatOf("setEloRatingDiff", player), diff);
}

void TwoPlayersGame::end(Date at, const RuleContext& context)
{
    // A repeated call changes nothing, so the first outcome and end time stay.
    if (isFinished() || turns.size() != 2 || !areAllTurnsFinished())
        return;
    const auto index = winnerIndex(turns[0]->getResult(context), turns[1]->getResult(context));
    isDraw = !index;
    if (index) {
        winner = turns[*index]->player;
        // With index 0 the loser is the player of turn 1, and the other way round.
        loser = turns[1 - *index]->player;
    }
    finishedAt = at;
}

int TwoPlayersGame::seatOf(const char* operation, const Ref<Player>& player) const
{
    const int seat = player ? indexWhere(players, hasId(player->id)) : -1;
    if (seat < 0)
        throw misuse(operation, player, "this player does not belong to this game !");
    return seat;
}

TwoPlayersGame::Outcome TwoPlayersGame::outcomeFor(const Ref<Player>& player) const
{
    // Tested first because end() sets no winner or loser for a draw.
    if (isDraw)
        return Outcome::Draw;
    if (player->equivalent(winner))
        return Outcome::Won;
    if (player->equivalent(loser))
        return Outcome::Lost;
    throw misuse("getEarnedCoins", player,
                 runtime::format("malformed game (players: {0}, winner: {1}, loser: {2}, isDraw:{3}) !",
                                 joined(players), winner, loser, isDraw));
}

} // namespace brivio
