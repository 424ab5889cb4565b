#pragma once

#include "game/model/Player.h"

namespace brivio {

/// Who plays and whether the backend is in maintenance. GameData changes them; the cache, the requests and the
/// services below it read them here.
class Session {
public:
    /// Replaced whole by every app update that carries the player.
    static inline Ref<Player> player;

    /// There is a player, and the backend knows them. The tutorial's player is not signed in.
    [[nodiscard]] static bool isSignedIn();
    /// Throws without a player.
    static Player& requirePlayer();
    [[nodiscard]] static bool isInMaintenance() { return inMaintenance; }

protected:
    static inline bool inMaintenance = false;
};

} // namespace brivio
