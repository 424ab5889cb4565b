#pragma once

#include "game/model/Types.h"
#include "platform/runtime/Owner.h"

namespace brivio {

class TournamentResultsController : public runtime::Owner {
public:
    /// The cup whose medal this turn has won, or -1.
    [[nodiscard]] int medalWon() const;
    [[nodiscard]] Ref<Player> tournamentFriendJostled() const;
};

} // namespace brivio
