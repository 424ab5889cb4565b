#pragma once

#include "game/screens/results/ResultsScreenContent.h"

namespace brivio {

/// A friend left behind in the championship that the player has just won.
class TournamentFriendJostled : public ResultsScreenContent {
public:
    TournamentFriendJostled(const Ref<TournamentGame>& tournament, Ref<Player> friendPlayer);

private:
    void initialize() override;

    Ref<Player> friend_;
};

} // namespace brivio
