#pragma once

#include "game/model/Types.h"

namespace brivio {

/// The bookkeeping of a finished heads-up or challenge.
class TwoPlayersGameManager {
public:
    /// The first time for a game, tells the backend, credits the coins, counts the achievements and posts a win.
    static void sawResults(const Ref<TwoPlayersGame>& game);
};

} // namespace brivio
