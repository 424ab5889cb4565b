#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/results/ResultsScreen.h"

namespace brivio {

/// A friend overtaken by winning a championship, whose "pass" story goes out.
class TournamentFriendJostledScreen : public ResultsScreen, public TournamentFriendJostledInputs {
private:
    void initialize() override;
    void setContent() override;
};

} // namespace brivio
