/*
 * Keeps the player's heads-up games in Cache::headsUps, in step with the backend. Fetched,
 * created, found and changed games all pass through cache(), which holds one entry per match, and
 * the getters filter that list anew on each call. Changes to an existing game are stored first and
 * then sent to HeadsUpService, while a new game is stored only once the service has returned it.
 */
#include "game/data/HeadsUps.h"

#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/UnsavedTurns.h"
#include "game/service/HeadsUpService.h"

namespace brivio {

RefList<HeadsUpGame> HeadsUps::headsUps()
{
    return Cache::headsUps.get();
}

HeadsUpState HeadsUps::getState(const Ref<HeadsUpGame>& game)
{
    using enum HeadsUpState;
    // Given up is tested first and finished next, so getNextPlayer() is asked only about a game
    // still running.
    if (game->isGivenUp())
        return GIVEN_UP;
    if (game->isFinished())
        return game->isSecondPlayer(GameData::player) ? PLAYABLE : WAITING;
    if (GameData::requirePlayer().equivalent(game->getNextPlayer()))
        return PLAYABLE;
    const std::chrono::seconds delay(Config::getInt(HeadsUpGame::DELAY_BEFORE_NUDGE));
    // It is the opponent's turn. With a delay of 3600 seconds, a game updated 3600 seconds ago is
    // NUDGABLE and one updated 3599 seconds ago is WAITING, as is a game without a date.
    return game->updatedAt && ServerDate::get() - *game->updatedAt >= delay ? NUDGABLE : WAITING;
}

Ref<HeadsUpGame> HeadsUps::getWithOpponent(Criterion criterion, const QString& value)
{
    return findFirst(headsUps(), [&](const auto& game) {
        const auto opponent = game->getOpponent(GameData::player);
        // An empty value finds nothing; otherwise it would match an opponent whose id or username
        // is empty.
        if (!opponent || value.isEmpty())
            return false;
        return criterion == Criterion::Id ? opponent->id == value
                                          : opponent->uniqueUsername.toLower() == value.toLower();
    });
}

bool HeadsUps::isPlayingWith(const QString& playerId)
{
    return getWithOpponent(Criterion::Id, playerId) != nullptr;
}

RefList<HeadsUpGame> HeadsUps::getVisibleGames()
{
    return filtered(headsUps(), [](const auto& game) { return !game->isGivenUp(); });
}

RefList<HeadsUpGame> HeadsUps::getVisiblePlayableGames()
{
    return filtered(headsUps(), [](const auto& game) { return getState(game) == HeadsUpState::PLAYABLE; });
}

void HeadsUps::update(Callback onSuccess, FailureCallback onFailure, bool inForeground)
{
    // Games are merged one at a time, so those missing from the answer stay in the list.
    const auto cacheAll = [](const auto& games) { std::ranges::for_each(games, cache); };
    HeadsUpService::getUpdates(storingThen(cacheAll, onSuccess), onFailure, inForeground);
}

void HeadsUps::cache(const Ref<HeadsUpGame>& game)
{
    // The list is rebuilt without the old entry and the new one goes to the end: storing a newer B
    // into A, B, C gives A, C, B.
    RefList<HeadsUpGame> games;
    for (const auto& cached : headsUps()) {
        if (game->isSameHeadsUp(cached))
            UnsavedTurns::removeFromCache(cached->findTurn(GameData::player));
        else
            games.push_back(cached);
    }
    // A game that already has a successor is stored as that successor.
    games.push_back(game->nextGame ? game->nextGame : game);
    Cache::headsUps.put(games);
}

void HeadsUps::removeFromCache(const Ref<HeadsUpGame>& game)
{
    Cache::headsUps.edit([&](auto& games) { eraseFirst(games, equivalentTo(game)); });
}

namespace {

void storeNew(const Ref<HeadsUpGame>& game)
{
    HeadsUps::cache(game);
    Friends::addToFriendIfFirstGame(game);
}

} // namespace

void HeadsUps::create(const Opponent& opponent, const Ref<Theme>& theme, GameCallback onCreated,
                      FailureCallback onFailure)
{
    auto created = [onCreated = std::move(onCreated)](const Ref<HeadsUpGame>& game) {
        // Stored before the callback, so that a screen it opens finds the game in the list.
        storeNew(game);
        callIfSet(onCreated, game);
    };
    // The social id wins when both are set; with both empty the backend picks the opponent.
    if (!opponent.socialId.isEmpty())
        HeadsUpService::createGameWithFBPlayer(opponent.socialId, theme, created, std::move(onFailure));
    else if (!opponent.playerId.isEmpty())
        HeadsUpService::createGame(opponent.playerId, theme, created, std::move(onFailure));
    else
        HeadsUpService::createQuickGame(theme, created, std::move(onFailure));
}

void HeadsUps::findQuickGame(GameCallback onFound, FailureCallback onFailure)
{
    HeadsUpService::getQuickGame(
        [onFound = std::move(onFound)](const Ref<HeadsUpGame>& game) {
            // Null is a normal answer: nothing is stored, but the caller still hears of it.
            if (game)
                storeNew(game);
            callIfSet(onFound, game);
        },
        std::move(onFailure));
}

void HeadsUps::findOpponent(const QString& username, ResultCallback<Ref<Player>> onFound, FailureCallback onFailure)
{
    HeadsUpService::getOpponentByUsername(username, std::move(onFound), std::move(onFailure));
}

void HeadsUps::nudge(const Ref<HeadsUpGame>& game)
{
    // A fresh date restarts the delay in getState(), so the game goes back to WAITING rather than
    // staying NUDGABLE.
    game->updatedAt = ServerDate::get();
    cache(game);
    HeadsUpService::nudge(game);
}

void HeadsUps::giveUp(const Ref<HeadsUpGame>& game)
{
    // Marked and stored before the backend is told, so the lists change without waiting for it.
    game->giveUpFor(GameData::player);
    cache(game);
    HeadsUpService::giveUpGame(game);
}

void HeadsUps::sawGivenUpResult(const Ref<HeadsUpGame>& game)
{
    game->sawResults(GameData::player);
    cache(game);
    HeadsUpService::sawGivenUpResult(game);
}

} // namespace brivio
