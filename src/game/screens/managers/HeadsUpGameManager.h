#pragma once

#include "game/screens/managers/TwoPlayersGameManager.h"

namespace brivio {

/// Tells the player of the matches that an opponent has given up, which have no results screen.
class HeadsUpGameManager : public TwoPlayersGameManager {
public:
    [[nodiscard]] static RefList<HeadsUpGame> getPendingGivenUpGames();
    /// One alert after the other. Asking again while they show announces no game twice.
    static void showPendingGivenUpGames();
};

} // namespace brivio
