/*
 * Holds the rules for one game of a series between two players: who plays next, which records
 * belong together, the running score, giving up and the coins paid.
 */
#include "game/model/HeadsUpGame.h"

namespace brivio {

Ref<Player> HeadsUpGame::getNextPlayer() const
{
    if (isKey || isFinished() || isGivenUp())
        return nullptr;
    const auto first = itemAt(turns, 0);
    const auto next = first && first->isFinished() ? itemAt(turns, 1) : first;
    return next ? next->player : nullptr;
}

bool HeadsUpGame::isSameHeadsUp(const Ref<HeadsUpGame>& other) const
{
    if (equivalent(other))
        return true;
    // Two full games match when the same two players play them. If just one of the games has a
    // single player, that game must be the prevGame of the other.
    if (players.size() == 2 && other->players.size() == 2)
        return std::ranges::all_of(other->players, [this](const auto& player) { return isPlaying(player); });
    if (players.size() == 1)
        return other->players.size() != 1 && equivalent(other->prevGame);
    return other->equivalent(prevGame);
}

int HeadsUpGame::getPlayerScore(const Ref<Player>& player, bool countThisGame) const
{
    const int index = getPlayerIndex(player);
    if (index < 0)
        throw Error(runtime::format("{0} does not play in {1} !", player, *this));
    // The stored score leaves this game out. With a score of 2 and 1, a win by the second player
    // makes that player's result 2 when countThisGame is set.
    const bool wonThisGame = countThisGame && isFinished() && player->equivalent(winner);
    return itemAt(score, index) + (wonThisGame ? 1 : 0);
}

int HeadsUpGame::getFee(const RuleContext& context) const
{
    return context.getInt("HEADSUP_TICKET_FEE");
}

int HeadsUpGame::getEarnedCoinsForAchievement(const Ref<Player>&, int creditedCoins) const
{
    return creditedCoins;
}

void HeadsUpGame::giveUpFor(const Ref<Player>& player, const RuleContext& context)
{
    sawResults(player);
    givenUpBy = player;
    // From here on isFinished() is true as well, so code that treats a given-up game differently
    // has to ask isGivenUp().
    finishedAt = context.now();
}

int HeadsUpGame::getCoinsFor(Outcome outcome, const RuleContext& context) const
{
    if (outcome == Outcome::Draw)
        return context.getInt(COINS_FOR_TIMEOUT);
    return context.getInt(outcome == Outcome::Won ? COINS_FOR_WINNER : COINS_FOR_LOSER);
}

} // namespace brivio
