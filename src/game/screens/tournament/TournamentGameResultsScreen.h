#pragma once

#include "game/screens/results/ResultsScreen.h"

namespace brivio {

class TournamentResultsController;
class TournamentScreenManager;

/// A results screen of the tournament flow, which reads the flow's round and its results controller.
class TournamentGameResultsScreen : public ResultsScreen {
protected:
    TournamentGameResultsScreen();

    std::shared_ptr<TournamentScreenManager> manager;
    Ref<TournamentGame> tournament;
    std::shared_ptr<TournamentResultsController> controller;
};

} // namespace brivio
