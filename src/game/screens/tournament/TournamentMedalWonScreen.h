#pragma once

#include "game/screens/results/ResultsScreen.h"

namespace brivio {

class TournamentResultsController;

/// The medal that the round just won, which it records in the player's week.
class TournamentMedalWonScreen : public ResultsScreen {
public:
    TournamentMedalWonScreen();

private:
    void initialize() override;
    void setContent() override;
    void onDispose() override;

    std::shared_ptr<TournamentResultsController> controller_;
};

} // namespace brivio
