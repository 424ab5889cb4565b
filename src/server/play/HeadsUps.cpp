/*
 * Runs series of two-player games in which the players take turns at opening. The newest game of a
 * pair stands for their series, which lasts until givenUpBy is set. open starts or continues a
 * series with a named opponent; openForAnyone leaves seat 1 empty until joinAny or joinHouse fills
 * it. play takes seat 0's turn before seat 1's and sets when the house must move; actOnDue then
 * makes that move and opens the next game.
 */
#include "server/play/HeadsUps.h"

#include "server/Refusal.h"
#include "server/play/Duels.h"
#include "server/play/House.h"
#include "server/store/Messages.h"

namespace brivio::server::headsups {

namespace {

constexpr int gamesConsidered = 50;
// For a player who already has a series with every house player.
constexpr std::chrono::hours houseBusyDelay{1};

/// Once the game has both its players.
void startSeries(Context& context, const GameRow& game)
{
    // Callers have ruled out a running series, so a game found here was given up; the new one
    // replaces it.
    if (const auto givenUp = games::newestHeadsUp(context, game.turns[0].playerId, game.turns[1].playerId))
        games::unlist(context, givenUp->id);
}

void continueSeries(Context& context, GameRow& game, GameRow& previous)
{
    // The seats swap: with 3 wins in seat 0 and 1 in seat 1, and seat 1 the winner, the new game
    // starts with 2 in seat 0 and 3 in seat 1. A game without a winner adds to neither.
    for (const TurnRow& turn : previous.turns)
        game.turns[1 - turn.seat].seriesWins = turn.seriesWins + (previous.winner == turn.seat ? 1 : 0);
    game.previousId = previous.id;
    previous.nextId = game.id;
    // Saved here, as the caller publishes only the new game.
    games::save(context, previous);
    games::unlist(context, previous.id);
}

void join(Context& context, GameRow& game, const QString& playerId)
{
    // The player must be added first, because startSeries reads both seats.
    games::addPlayer(context, game, playerId);
    startSeries(context, game);
    games::publish(context, game);
    messages::deliverWaiting(context, game);
    // The device does the same without telling.
    accounts::addFriend(context, playerId, game.turns[0].playerId);
}

/// Whether a request to open a game repeats the one that made this game, whose answer was lost.
bool isRepeat(const GameRow& game, const QString& playerId, const QString& themeId)
{
    return game.seatOf(playerId) == 0 && game.themeId == themeId && !game.turns[0].finishedAt;
}

bool joinHouse(Context& context, GameRow& game)
{
    const Account creator = accounts::load(context, game.turns[0].playerId);
    for (const Account& candidate : house::closestTo(context, creator.rating)) {
        if (!haveSeries(context, creator.id, candidate.id)) {
            join(context, game, candidate.id);
            return true;
        }
    }
    return false;
}

} // namespace

bool haveSeries(Context& context, const QString& playerId, const QString& otherId)
{
    const auto newest = games::newestHeadsUp(context, playerId, otherId);
    return newest && !newest->givenUpBy;
}

GameRow open(Context& context, const QString& playerId, const QString& opponentId, const QString& themeId)
{
    auto previous = games::newestHeadsUp(context, playerId, opponentId);
    const bool continues = previous && !previous->givenUpBy;
    if (continues) {
        // Comes before the checks below: the sender of a repeat holds seat 0, so the next check
        // would refuse it.
        if (isRepeat(*previous, playerId, themeId))
            return *previous;
        require(previous->seatOf(playerId) == 1, BackendError::ALREADY_PLAYING_WITH_YOU);
        require(previous->finishedAt.has_value(), BackendError::PREVIOUS_GAME_NOT_FINISHED);
    }
    // Drawn for both, whoever of them opens it.
    GameRow game = games::createOnTheme(context, Mode::HeadsUp, {playerId, opponentId}, themeId);
    if (continues) {
        continueSeries(context, game, *previous);
    } else {
        startSeries(context, game);
        accounts::addFriend(context, playerId, opponentId);
    }
    games::publish(context, game);
    return game;
}

GameRow openForAnyone(Context& context, const QString& playerId, const QString& themeId)
{
    // The device asks for the questions as soon as it has the game: one that it never asked about is the same request.
    for (const GameRow& waiting : games::listed(context, Mode::HeadsUp, playerId, std::nullopt)) {
        if (!waiting.hasTwoPlayers() && isRepeat(waiting, playerId, themeId) && waiting.turns[0].ratingsShown.empty())
            return waiting;
    }
    GameRow game = games::createOnTheme(context, Mode::HeadsUp, {playerId}, themeId);
    games::publish(context, game);
    return game;
}

std::optional<GameRow> joinAny(Context& context, const QString& playerId)
{
    auto waiting = games::openTo(context, Mode::HeadsUp, playerId, gamesConsidered);
    // The longest wait first.
    std::ranges::reverse(waiting);
    for (GameRow& game : waiting) {
        if (!haveSeries(context, playerId, game.turns[0].playerId)) {
            join(context, game, playerId);
            return game;
        }
    }
    return std::nullopt;
}

void play(Context& context, GameRow& game, int seat, const Run& run)
{
    // A turn sent again, or one for a game given up meanwhile, is ignored without an error.
    if (game.finishedAt || game.turns[seat].finishedAt)
        return;
    require(seat == 0 || game.turns[0].finishedAt, BackendError::REQUEST_NOT_ALLOWED);
    duels::play(context, game, seat, run);
    game.isOpen = !game.hasTwoPlayers();
    // Between two people nothing falls due, so their game can wait for its second turn without a
    // deadline.
    game.dueAt.reset();
    // The delay leaves people the first chance at an open game.
    if (game.isOpen || (seat == 0 && accounts::load(context, game.turns[1].playerId).houseSkill))
        game.dueAt = house::nextMove(context, "HOUSE_HEADSUP_DELAY_SECONDS");
    games::publish(context, game);
}

void giveUp(Context& context, const QString& playerId, const QString& opponentId)
{
    auto game = games::newestHeadsUp(context, playerId, opponentId);
    if (!game || game->givenUpBy)
        return;
    const int seat = *game->seatOf(playerId);
    if (!game->finishedAt)
        duels::forfeit(context, *game, seat);
    game->finishedAt = context.now();
    game->givenUpBy = seat;
    // Makes collect pass over this player, who gets no coins from this game from now on; the
    // opponent can still collect.
    game->turns[seat].hasSeenResults = true;
    game->dueAt.reset();
    games::publish(context, *game);
}

void actOnDue(Context& context, GameRow& game)
{
    if (game.isOpen && !joinHouse(context, game)) {
        // agenda::catchUp repeats until no game is due, so without a later date this one would
        // come up again at once.
        game.dueAt = context.now() + houseBusyDelay;
        games::save(context, game);
        return;
    }
    const Account player = accounts::load(context, game.turns[1].playerId);
    play(context, game, 1, house::playTurn(context, game, player));
    // open looks up the pair's newest game again, so it relies on play having published the
    // finished one. The house held seat 1 there, which entitles it to open the next.
    GameRow next = open(context, player.id, game.turns[0].playerId, house::pickTheme(context));
    play(context, next, 0, house::playTurn(context, next, player));
}

} // namespace brivio::server::headsups
