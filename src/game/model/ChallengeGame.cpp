/*
 * Settles a challenge: when it is overdue, when its lock has run out, who loses by that, and what
 * the stake pays.
 */
#include "game/model/ChallengeGame.h"

namespace brivio {

bool ChallengeGame::overdue(Date at) const
{
    // The limit itself is still in time, and a ready game without a limit is not overdue.
    return isReady ? overdueAt && at > *overdueAt : isOverdue;
}

bool ChallengeGame::isLockExpired(const RuleContext& context) const
{
    if (!lockedBy || !lockExpiresAt || !lockedBy->equivalent(context.user()))
        return false;
    const auto turn = getTurn(lockedBy);
    const bool wasPlayed = turn->isStarted() && turn->isFinished();
    // A played turn is judged by when it finished: with a lock until 12:00, one finished at 11:59
    // stays in time however late this is asked.
    return (wasPlayed ? *turn->finishedAt : context.now()) > *lockExpiresAt;
}

int ChallengeGame::getFee(const RuleContext& context) const
{
    return context.getInt("CHALLENGE_TICKET_FEE");
}

int ChallengeGame::getEarnedCoinsForAchievement(const Ref<Player>&, int creditedCoins) const
{
    // Half, rounded down: 5 coins count as 2.
    return creditedCoins / 2;
}

void ChallengeGame::end(Date at, const RuleContext& context)
{
    TwoPlayersGame::end(at, context);
    // The base class has to settle first, as this looks at whether it finished the game.
    const auto firstTurn = itemAt(turns, 0);
    const bool creatorMissed = !isFinished() && firstTurn && !firstTurn->endReached(context);
    if (!isLockExpired(context) && !creatorMissed)
        return;
    finishedAt = at;
    isDraw = false;
    loser = lockedBy;
    winner = lockedBy ? getOpponent(lockedBy) : nullptr;
}

std::optional<int> ChallengeGame::getFixedCoins(const RuleContext& context) const
{
    // Overdue comes before the lock, so the stake is returned even when the lock has expired too.
    if (overdue(context.now()))
        return stake;
    return isLockExpired(context) ? std::optional(0) : std::nullopt;
}

int ChallengeGame::getCoinsFor(Outcome outcome, const RuleContext&) const
{
    if (outcome == Outcome::Draw)
        return stake;
    // With a stake of 50, a win pays 100, a draw 50 and a loss 0.
    return outcome == Outcome::Won ? 2 * stake : 0;
}

} // namespace brivio
