#pragma once

#include "game/model/BackendError.h"
#include "game/model/HeadsUpGame.h"

namespace brivio {

/// A heads-up game as the signed-in player sees it.
enum class HeadsUpState { PLAYABLE, WAITING, NUDGABLE, GIVEN_UP };

/// The player's heads-up games: the newest of each match, in the order in which they were stored.
class HeadsUps {
public:
    enum class Criterion { Id, UniqueUsername };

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
};

} // namespace brivio
