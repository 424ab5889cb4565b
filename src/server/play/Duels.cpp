/*
 * Applies one turn to the rows of a two-player game and to its players' accounts. play records the
 * turn and decides the outcome first, because charging, rating and paying depend on it; a game
 * that goes on stops after the charge. The steps build their own records from the rows, so that
 * each works on what the one before it wrote. hasSeenResults keeps collect from paying a player
 * twice.
 */
#include "server/play/Duels.h"

#include "game/model/Prices.h"
#include "game/model/StatCriteria.h"
#include "server/store/Ledger.h"
#include "server/store/Presenter.h"

namespace brivio::server::duels {

namespace {

std::optional<int> seatOf(const GameRow& game, const Ref<Player>& player)
{
    return player ? game.seatOf(player->id) : std::nullopt;
}

void decide(Context& context, GameRow& game, int seat)
{
    // A turn finished exactly at the expiry is in time. One finished later loses whatever its
    // score, since the check below then skips the comparison.
    if (game.lockedBy == seat && game.turns[seat].finishedAt > game.lockExpiresAt)
        forfeit(context, game, seat);
    if (game.finishedAt)
        return;
    const auto record = Presenter(context).twoPlayersGame(game);
    record->end(context.now(), context);
    game.finishedAt = record->finishedAt;
    game.winner = seatOf(game, record->winner);
    game.loser = seatOf(game, record->loser);
}

void charge(Context& context, const GameRow& game, int seat)
{
    const TurnRow& turn = game.turns[seat];
    const auto record = Presenter(context).twoPlayersGame(game);
    Ledger ledger(context, turn.playerId);
    ledger.countTurn(*record->turns[seat], game.themeId);
    if (seat == 0)
        ledger.tracker.updateCriteria(StatCriteria::CHOOSE_THEME_TO_PLAY, 1, game.themeId);
    // Whoever has just finished a heads-up opens the next one of the series for free.
    if (game.finishedAt || !game.previousId) {
        // Keeps the date between the game's creation and now: for a game created at 10:00 and a
        // clock at 10:05, a turn dated 9:50 counts as 10:00 and one dated 10:20 as 10:05.
        const Date playedAt = std::min(std::max(*turn.finishedAt, game.createdAt), context.now());
        ledger.consumeTickets(record->getFee(context), playedAt);
    }
    ledger.save();
}

void rate(Context& context, GameRow& game, int lastSeat)
{
    const auto record = Presenter(context).twoPlayersGame(game);
    // The last player's device has already rated the game, against the rating that it was shown.
    if (const auto& shown = game.turns[lastSeat].ratingsShown; shown.size() == 2)
        record->players[1 - lastSeat]->eloRating = shown[1 - lastSeat];
    for (TurnRow& turn : game.turns) {
        Ledger ledger(context, turn.playerId);
        turn.ratingChange = ledger.rating().diffAfterTwoPlayersGame(*record, record->players[turn.seat]);
        ledger.changeRating(turn.ratingChange);
        ledger.save();
    }
}

} // namespace

void play(Context& context, GameRow& game, int seat, const Run& run)
{
    games::recordTurn(context, game, seat, run);
    decide(context, game, seat);
    charge(context, game, seat);
    if (!game.finishedAt)
        return;
    rate(context, game, seat);

    const auto record = Presenter(context).twoPlayersGame(game);
    for (TurnRow& turn : game.turns) {
        // Set for both players, though a person who played earlier is paid only by a later
        // collect.
        turn.earnedCoins = Prices::earnedCoins(*record, record->players[turn.seat], context);
        // The other player is paid on seeing the results, unless it is the house, which never looks.
        if (turn.seat == seat || accounts::load(context, turn.playerId).houseSkill)
            collect(context, game, turn.seat);
    }
}

void collect(Context& context, GameRow& game, int seat)
{
    TurnRow& turn = game.turns[seat];
    if (!game.finishedAt || turn.hasSeenResults)
        return;
    const auto record = Presenter(context).twoPlayersGame(game);
    const auto& player = record->players[seat];
    turn.hasSeenResults = true;
    turn.earnedCoins = Prices::earnedCoins(*record, player, context);
    const int counted = record->getEarnedCoinsForAchievement(player, turn.earnedCoins);

    Ledger ledger(context, turn.playerId);
    ledger.countGame(*record);
    // Of 50 coins with 30 counted, 30 go through earnCoins and 20 through addCoins, so the player
    // still gets all 50.
    ledger.earnCoins(counted);
    ledger.addCoins(turn.earnedCoins - counted);
    ledger.save();
}

// With no second player, there is a loser but no winner.
void forfeit(Context& context, GameRow& game, int seat)
{
    game.finishedAt = context.now();
    game.loser = seat;
    if (game.hasTwoPlayers())
        game.winner = 1 - seat;
}

} // namespace brivio::server::duels
