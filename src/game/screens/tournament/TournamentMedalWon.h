#pragma once

#include "game/screens/results/ResultsScreenContent.h"

namespace brivio {

class MedalResultsMC;

/// A medal bursting onto the screen, then a button to share it and one to go on.
class TournamentMedalWon : public ResultsScreenContent {
public:
    static constexpr double PADDING = 40;
    static constexpr double GAP = 25;

    TournamentMedalWon(const Ref<TournamentGame>& tournament, int medalIndex, int medals);

private:
    void initialize() override;

    int medalIndex_;
    int medals_;
    Ptr<MedalResultsMC> mc_;
    ui::ControlPtr bottomGroup_;
};

} // namespace brivio
