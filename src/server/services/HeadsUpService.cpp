/*
 * Opens, lists and ends games between two players. An opponent can be named by id or social id,
 * and both ways meet in one function that makes the checks; a quick game instead is opened for
 * anyone, and another player's request for one can join it. Games are answered through one helper
 * that presents them to the caller.
 */
#include "server/play/HeadsUps.h"
#include "server/services/Checks.h"
#include "server/services/Services.h"
#include "server/store/Presenter.h"

namespace brivio::server {

namespace {

Ref<HeadsUpGame> present(Call& call, const GameRow& game)
{
    return Presenter(call, call.playerId).headsUp(game);
}

RefList<HeadsUpGame> getUpdates(Call& call, OptionalDate since)
{
    RefList<HeadsUpGame> changed;
    for (const GameRow& game : games::listed(call, Mode::HeadsUp, call.playerId, since))
        changed.push_back(present(call, game));
    return changed;
}

Ref<Player> getOpponentByUsername(Call& call, const QString& username)
{
    const Account opponent = someoneElse(call, accounts::findByUsername(call, username));
    // Checks only, and opens nothing: the device needs a further call to create the game.
    require(!headsups::haveSeries(call, call.playerId, opponent.id), BackendError::ALREADY_PLAYING_WITH_YOU);
    return opponent.publicRecord();
}

Ref<HeadsUpGame> getQuickGame(Call& call)
{
    // Finding no game to join is answered with null, not with a refusal. Joining one changes the
    // game, so this call, which starts as a reader, is then run again as a writer.
    const auto game = headsups::joinAny(call, call.playerId);
    return game ? present(call, *game) : nullptr;
}

// An empty account means that the lookup found nobody; that and the caller's own account are
// refused first, then the theme is checked, and the tickets last.
Ref<HeadsUpGame> createGame(Call& call, const std::optional<Account>& found, const QString& themeId)
{
    const Account opponent = someoneElse(call, found);
    requirePlayable(call, themeId);
    // The next game of a series opens for free; a repeated request finds the game it made.
    if (!headsups::haveSeries(call, call.playerId, opponent.id))
        requireTicketsFor(call, HeadsUpGame());
    return present(call, headsups::open(call, call.playerId, opponent.id, themeId));
}

Ref<HeadsUpGame> createGameWithOpponentId(Call& call, const QString& opponentId, const QString& themeId)
{
    return createGame(call, accounts::find(call, opponentId), themeId);
}

Ref<HeadsUpGame> createGameWithFBPlayer(Call& call, const QString& socialId, const QString& themeId)
{
    return createGame(call, accounts::findBySocialId(call, socialId), themeId);
}

Ref<HeadsUpGame> createQuickGame(Call& call, const QString& themeId)
{
    requirePlayable(call, themeId);
    // Needed every time, unlike in createGame, since there is no opponent yet with whom a series
    // could be going on.
    requireTicketsFor(call, HeadsUpGame());
    return present(call, headsups::openForAnyone(call, call.playerId, themeId));
}

void nudge(Call& call, const QString& gameId)
{
    GameRow game = games::load(call, gameId);
    // seatOf gives an optional, so the test is whether the caller has a seat, and seat 0 passes
    // too.
    require(game.mode == Mode::HeadsUp && game.seatOf(call.playerId), BackendError::REQUEST_NOT_ALLOWED);
    // For a game that has a next one or was given up, the nudge is accepted and does nothing.
    if (!game.nextId && !game.givenUpBy)
        games::publish(call, game);
}

// Takes the opponent's id, not a game's, unlike the calls around it.
void giveUpGame(Call& call, const QString& opponentId)
{
    headsups::giveUp(call, call.playerId, opponentId);
}

void sawGivenUpResult(Call& call, const QString& gameId)
{
    GameRow game = games::load(call, gameId);
    // A reference into the game, so that the mark set below is part of what is saved. A game that
    // nobody gave up is left as it is, without a refusal.
    TurnRow& turn = game.turns[callersSeat(call, game)];
    if (game.givenUpBy) {
        turn.hasSeenResults = true;
        games::save(call, game);
    }
}

} // namespace

// The three creating calls name Writes because a signed-in call would otherwise start as a reader;
// the reports at the end write without saying so.
Service headsUpService()
{
    return {
        method<getUpdates>("getUpdates"),
        method<getOpponentByUsername>("getOpponentByUsername"),
        method<getQuickGame>("getQuickGame"),
        method<createGameWithOpponentId>("createGameWithOpponentId", Access::SignedIn, Effect::Writes),
        method<createQuickGame>("createQuickGame", Access::SignedIn, Effect::Writes),
        method<createGameWithFBPlayer>("createGameWithFBPlayer", Access::SignedIn, Effect::Writes),
        method<nudge>("nudge", Access::Report),
        method<giveUpGame>("giveUpGame", Access::Report),
        method<sawGivenUpResult>("sawGivenUpResult", Access::Report),
    };
}

} // namespace brivio::server
