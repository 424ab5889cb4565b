#pragma once

#include "game/model/EloRating.h"

namespace brivio {

/// The rating points that the signed-in player wins or loses. Hand them to GameData::applyEloRatingDiff.
class PlayerEloRating {
public:
    [[nodiscard]] static int getEloRatingDiffAfterTwoPlayersGame(const Ref<TwoPlayersGame>& game);
    [[nodiscard]] static int getEloRatingDiffAfterTournament(const Ref<TournamentGame>& game);
};

} // namespace brivio
