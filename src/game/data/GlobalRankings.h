#pragma once

#include "game/model/BackendError.h"
#include "game/model/PlayerProfileResult.h"

namespace brivio {

class GlobalRankings {
public:
    static void fetchRankings(Callback onSuccess, FailureCallback onFailure);
    /// As last fetched, best first.
    [[nodiscard]] static RefList<GlobalRank> getTopPlayers();
};

} // namespace brivio
