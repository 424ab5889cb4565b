/*
 * Keeps a stake game moving between locked, open and finished, with dueAt as its one timer. create
 * and take charge the stake and start a lock; play hands the turn to duels, then offers the game
 * to others unless it is finished. When dueAt passes, actOnDue either has a house player take the
 * game, through the same take and play as a person, or ends it.
 */
#include "server/play/Challenges.h"

#include "server/Refusal.h"
#include "server/play/Duels.h"
#include "server/play/House.h"
#include "server/store/Ledger.h"
#include "server/store/Messages.h"

namespace brivio::server::challenges {

namespace {

constexpr int mostOffered = 30;
constexpr int houseStakeMultiples = 5;
// A deadline has passed only strictly after its date.
constexpr Millis justAfter{1};

void payStake(Context& context, const QString& playerId, int stake)
{
    Ledger ledger(context, playerId);
    if (ledger.account.houseSkill)
        return;
    ledger.payCoins(stake);
    ledger.save();
}

void lock(Context& context, GameRow& game, int seat)
{
    game.lockedBy = seat;
    game.lockedAt = context.now();
    game.lockExpiresAt = context.now() + context.getSeconds("CHALLENGE_LOCK_SECONDS");
    game.dueAt = *game.lockExpiresAt + justAfter;
}

void offer(Context& context, GameRow& game)
{
    game.lockedBy.reset();
    game.lockedAt = game.lockExpiresAt = std::nullopt;
    game.isOpen = true;
    game.overdueAt = context.now() + context.getSeconds("CHALLENGE_OPEN_SECONDS");
    game.dueAt = *game.overdueAt + justAfter;
    // A person's challenge falls due at the earlier of the house's move and its closing. One
    // posted by the house keeps the closing date, so no house player takes it.
    if (!accounts::load(context, game.turns[0].playerId).houseSkill)
        game.dueAt = std::min(*game.dueAt, house::nextMove(context, "HOUSE_CHALLENGE_DELAY_SECONDS"));
}

/// A turn played offline can arrive after its lock has expired. It still counts, unless the pot has been paid out.
void reopenIfUncollected(GameRow& game)
{
    if (std::ranges::none_of(game.turns, &TurnRow::hasSeenResults)) {
        game.finishedAt.reset();
        game.winner = game.loser = std::nullopt;
    }
}

void postForHouse(Context& context)
{
    const Account player = context.dice.oneOf(accounts::housePlayers(context));
    const std::vector<int> stakes = context.getInts("CHALLENGES_STAKES");
    // Multiplied in 64 bits so that the product cannot overflow before the cap. With stakes of 10
    // and 20, a draw of 3 gives 30, cut to 20.
    const auto stake =
        std::min<qint64>(qint64{stakes.front()} * context.dice.between(1, houseStakeMultiples), stakes.back());
    GameRow game = create(context, player.id, house::pickTheme(context), static_cast<int>(stake));
    play(context, game, 0, house::playTurn(context, game, player));
}

void takeForHouse(Context& context, GameRow& game)
{
    const Account player = house::closestTo(context, accounts::load(context, game.turns[0].playerId).rating).front();
    take(context, game, player.id);
    play(context, game, 1, house::playTurn(context, game, player));
}

void close(Context& context, GameRow& game)
{
    if (game.isOpen) {
        game.isOpen = false;
        game.isOverdue = true;
        game.finishedAt = context.now();
    } else {
        duels::forfeit(context, game, *game.lockedBy);
    }
    game.dueAt.reset();
    games::publish(context, game);
}

} // namespace

GameRow create(Context& context, const QString& playerId, const QString& themeId, int stake)
{
    payStake(context, playerId, stake);
    GameRow game = games::createOnTheme(context, Mode::Challenge, {playerId}, themeId);
    game.stake = stake;
    lock(context, game, 0);
    games::publish(context, game);
    return game;
}

void take(Context& context, GameRow& game, const QString& playerId)
{
    // Checked before payStake, so a refused player, the creator among them, pays nothing.
    require(game.mode == Mode::Challenge && game.isOpen && !game.seatOf(playerId), BackendError::CHALLENGE_NOT_READY);
    payStake(context, playerId, game.stake);
    games::addPlayer(context, game, playerId);
    lock(context, game, 1);
    games::publish(context, game);
    messages::deliverWaiting(context, game);
}

void play(Context& context, GameRow& game, int seat, const Run& run)
{
    if (game.turns[seat].finishedAt || game.turns[seat].hasSeenResults)
        return;
    // Must come before duels::play, which does not compare the turns of a game that is already
    // finished. A turn that was itself finished after its lock expired is still forfeited there.
    reopenIfUncollected(game);
    duels::play(context, game, seat, run);
    game.dueAt.reset();
    if (!game.finishedAt)
        offer(context, game);
    games::publish(context, game);
}

std::vector<GameRow> offerTo(Context& context, const QString& playerId)
{
    const auto load = [&] { return games::openTo(context, Mode::Challenge, playerId, mostOffered); };
    // Capped because load asks for no more than mostOffered, so a higher target could not be
    // reached. With a target of 3, the loop gives up after 6 attempts.
    const int wanted = std::min(context.getInt("HOUSE_OPEN_CHALLENGES"), mostOffered);
    auto offered = load();
    // A house player who misses the target posts nothing, so allow for some misses.
    for (int attempt = 0; std::ssize(offered) < wanted && attempt < 2 * wanted; ++attempt) {
        postForHouse(context);
        offered = load();
    }
    return offered;
}

void actOnDue(Context& context, GameRow& game)
{
    // The two kinds of due date differ by at least a millisecond: with overdueAt at 1000 ms, offer
    // sets the closing at 1001, so a dueAt of 1000 or less is a house move.
    if (game.isOpen && game.dueAt <= game.overdueAt)
        takeForHouse(context, game);
    else
        close(context, game);
}

} // namespace brivio::server::challenges
