#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/results/ResultsScreen.h"

namespace brivio {

class HeadsUpScreenManager;

/// The won or lost result of a heads-up given as the input `game`. Its first showing settles the game for the player.
class HeadsUpResultsScreen : public ResultsScreen, public GameInputs {
public:
    HeadsUpResultsScreen();

protected:
    void setContent() override;
    [[nodiscard]] Ref<HeadsUpGame> headsUpGame() const;

    /// Null when the heads-up flow is not the current one.
    HeadsUpScreenManager* manager;
};

/// The race of the player's own turn in the heads-up given as the input `game`.
class HeadsUpTurnSummaryScreen : public HeadsUpResultsScreen {
protected:
    void setContent() override;
};

} // namespace brivio
