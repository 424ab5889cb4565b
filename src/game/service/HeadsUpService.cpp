/*
 * Carries the life of a heads-up game to the backend: finding an opponent or a waiting game,
 * creating one, and reporting nudges and surrenders. Updates are fetched incrementally from a date
 * in Cache, which moves forward only on success. The three reports check the game's state first
 * and throw to the caller, so nothing is sent for an unsuitable game.
 */
#include "game/service/HeadsUpService.h"

#include "game/cache/Cache.h"
#include "game/errors/AppError.h"
#include "game/service/UpdateDates.h"

namespace brivio {

void HeadsUpService::getUpdates(ResultCallback<RefList<HeadsUpGame>> onSuccess, FailureCallback onFailure,
                                bool inForeground)
{
    requireCurrentUser("HeadsUpGameService.getGameUpdates");
    // The new date is the server time at the moment of asking, not of answering, so a game that
    // changes while the request is under way is covered by the next call.
    ask(listLoad(SERVICE, "getUpdates", inForeground), {Cache::gamesLastUpdate.get()},
        thenRememberDate(Cache::gamesLastUpdate, onSuccess), onFailure);
}

void HeadsUpService::getOpponentByUsername(const QString& username, ResultCallback<Ref<Player>> onSuccess,
                                           FailureCallback onFailure)
{
    ask({SERVICE, "getOpponentByUsername"}, {username}, onSuccess, onFailure);
}

void HeadsUpService::getQuickGame(GameCallback onSuccess, FailureCallback onFailure)
{
    // The answer may hold no game; value_or turns that into a null Ref, so having none waiting is
    // a success and not a failure.
    const auto received = [onSuccess](const auto& game) { callIfSet(onSuccess, game.value_or(nullptr)); };
    ask<std::optional<Ref<HeadsUpGame>>>({SERVICE, "getQuickGame"}, {}, received, onFailure);
}

void HeadsUpService::createGame(const QString& opponentId, const Ref<Theme>& theme, GameCallback onSuccess,
                                FailureCallback onFailure)
{
    // The remote name differs from this method's name and must stay as it is if this one is
    // renamed.
    ask({SERVICE, "createGameWithOpponentId"}, {opponentId, theme->id}, onSuccess, onFailure);
}

void HeadsUpService::createQuickGame(const Ref<Theme>& theme, GameCallback onSuccess, FailureCallback onFailure)
{
    ask({SERVICE, "createQuickGame"}, {theme->id}, onSuccess, onFailure);
}

void HeadsUpService::createGameWithFBPlayer(const QString& socialId, const Ref<Theme>& theme, GameCallback onSuccess,
                                            FailureCallback onFailure)
{
    ask({SERVICE, "createGameWithFBPlayer"}, {socialId, theme->id}, onSuccess, onFailure);
}

void HeadsUpService::nudge(const Ref<HeadsUpGame>& game)
{
    if (!game)
        throw Error("No game!");
    report(SERVICE, "nudge", {game->id});
}

void HeadsUpService::giveUpGame(const Ref<HeadsUpGame>& game)
{
    if (!game)
        throw AppError("Nothing to save !");
    const auto opponent = game->getOpponent(Session::player);
    if (!opponent)
        throw AppError(runtime::format("The game {0} has not enough players !", game));
    // Giving up has to be applied to the local game first, since a game still in play is refused
    // here.
    if (!game->isFinished())
        throw AppError(runtime::format("The game {0} has not been finished !", game));
    report(SERVICE, "giveUpGame", {opponent->id});
}

void HeadsUpService::sawGivenUpResult(const Ref<HeadsUpGame>& game)
{
    if (!game)
        throw AppError("No game to save!");
    // A game that ended in the normal way is refused.
    if (!game->isGivenUp())
        throw AppError("The given game has not been given up!");
    report(SERVICE, "sawGivenUpResult", {game->id});
}

} // namespace brivio
