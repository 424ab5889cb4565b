#pragma once

#include "game/screens/tournament/TournamentGameResultsScreen.h"

namespace brivio {

/// The last screen of a round: its outcome, and the way home or on to the step that the reward opens.
class TournamentResultsScreen : public TournamentGameResultsScreen {
public:
    TournamentResultsScreen();

private:
    void initialize() override;
    void setContent() override;
    [[nodiscard]] bool isWeekOver() const;

    /// A free replay from a week that is over leads nowhere but home.
    bool leavesForHome_ = false;
};

} // namespace brivio
