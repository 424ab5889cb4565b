#pragma once

#include "game/model/BackendError.h"
#include "game/model/ChallengeGame.h"
#include "game/model/Theme.h"

namespace brivio {

/// One of the signed-in player's own challenges.
enum class ChallengeState {
    /// Running; the player has to play.
    LOCKED,
    /// Running; the player has played.
    WAITING,
    /// Over before the player had played.
    EXPIRED,
    /// Nobody took it up.
    OVERDUE,
    /// The player missed the target.
    TIMEOUT,
    FINISHED,
};

/// Other players' challenges that can be taken up, and the player's own until their results have been seen.
class Challenges {
public:
    using GameCallback = ResultCallback<Ref<ChallengeGame>>;

    [[nodiscard]] static RefList<ChallengeGame> challenges();
    [[nodiscard]] static RefList<ChallengeGame> playerChallenges();
    [[nodiscard]] static Ref<ChallengeGame> getFromCachedPlayerChallenges(const Ref<ChallengeGame>& challenge);
    [[nodiscard]] static ChallengeState getState(const Ref<ChallengeGame>& challenge);

    /// Stores it in the list to which it belongs now; a copy in the other list stays.
    static void cache(const Ref<ChallengeGame>& challenge);
    static void removeFromCache(const Ref<ChallengeGame>& challenge);
    /// Replaces the challenges to take up.
    static void setChallenges(const RefList<ChallengeGame>& offered);
    static void updateChallenges(Callback onSuccess, FailureCallback onFailure, bool inForeground,
                                 bool waitForServerUpdate = false);
    static void updatePlayerChallenges(Callback onSuccess, FailureCallback onFailure, bool inForeground);

    /// Stores the new challenge and spends its stake.
    static void create(const Ref<Theme>& theme, int stake, GameCallback onCreated, FailureCallback onFailure);
    /// Takes up another player's challenge: it moves to the player's own, and its stake is spent.
    static void pickUp(const Ref<ChallengeGame>& challenge, GameCallback onPickedUp, FailureCallback onFailure);
};

} // namespace brivio
