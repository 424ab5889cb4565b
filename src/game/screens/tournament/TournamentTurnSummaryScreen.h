#pragma once

#include "game/screens/tournament/TournamentGameResultsScreen.h"

namespace brivio {

/// The replay of the round just played; it starts once the screen has slid in, however long that takes.
class TournamentTurnSummaryScreen : public TournamentGameResultsScreen {
private:
    void setContent() override;
};

} // namespace brivio
