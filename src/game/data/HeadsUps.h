#pragma once

#include "game/model/BackendError.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/Theme.h"

namespace brivio {

/// A heads-up game as the signed-in player sees it.
enum class HeadsUpState { PLAYABLE, WAITING, NUDGABLE, GIVEN_UP };

/// The player's heads-up games: the newest of each match, in the order in which they were stored.
class HeadsUps {
public:
    enum class Criterion { Id, UniqueUsername };
    using GameCallback = ResultCallback<Ref<HeadsUpGame>>;

    /// Whom a new game is against: a social friend, a player, or else whoever the backend finds.
    struct Opponent {
        QString socialId;
        QString playerId;
    };

    [[nodiscard]] static RefList<HeadsUpGame> headsUps();
    [[nodiscard]] static HeadsUpState getState(const Ref<HeadsUpGame>& game);
    /// A username matches whatever its case.
    [[nodiscard]] static Ref<HeadsUpGame> getWithOpponent(Criterion criterion, const QString& value);
    [[nodiscard]] static bool isPlayingWith(const QString& playerId);
    /// Those not given up.
    [[nodiscard]] static RefList<HeadsUpGame> getVisibleGames();
    [[nodiscard]] static RefList<HeadsUpGame> getVisiblePlayableGames();

    static void update(Callback onSuccess, FailureCallback onFailure, bool inForeground);
    /// Replaces the game of the same match, and drops the turn that the player has left unfinished in it.
    static void cache(const Ref<HeadsUpGame>& game);
    static void removeFromCache(const Ref<HeadsUpGame>& game);

    /// Stores the new game, and makes a first opponent a friend.
    static void create(const Opponent& opponent, const Ref<Theme>& theme, GameCallback onCreated,
                       FailureCallback onFailure);
    /// A stranger's game that waits for a second player, stored as `create` does; null when there is none.
    static void findQuickGame(GameCallback onFound, FailureCallback onFailure);
    /// The player of that username, or the nearest; null when there is none.
    static void findOpponent(const QString& username, ResultCallback<Ref<Player>> onFound, FailureCallback onFailure);
    static void nudge(const Ref<HeadsUpGame>& game);
    static void giveUp(const Ref<HeadsUpGame>& game);
    /// The player has been told that the opponent gave the game up.
    static void sawGivenUpResult(const Ref<HeadsUpGame>& game);
};

} // namespace brivio
