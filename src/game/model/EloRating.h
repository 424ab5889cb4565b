#pragma once

#include "game/model/RuleContext.h"

namespace brivio {

struct EloGameResultType {
    double score;

    static const EloGameResultType WIN;
    static const EloGameResultType LOSS;
    static const EloGameResultType DRAW;
};

enum class EloMode { HeadsUp, Challenge, Tournament };

/// Where a player stands before a game is rated. The turns played include the one that has just ended.
struct EloStanding {
    int eloRating = 0;
    int eloMaxRating = 0;
    int turnsPlayed = 0;
};

/// The points that a game wins or loses. An opponent's rating is the one on the game's own player record.
class EloRating {
public:
    static constexpr int K_FACTOR_SECOND_THRESHOLD_MAX_RATING = 2400;
    static constexpr int K_FACTOR_FIRST_THRESHOLD_MAX_TURNS_PLAYED = 30;
    static constexpr int HEADSUP_ELO_MULTIPLIER_WHEN_LOSER_IS_FIRST_PLAYER = 2;

    explicit EloRating(EloStanding standing, const RuleContext& context = gameContext());

    [[nodiscard]] int diffAfter(EloGameResultType result, int opponentRating, EloMode mode) const;
    [[nodiscard]] int diffAfterTwoPlayersGame(const TwoPlayersGame& game, const Ref<Player>& player) const;
    /// For the game's first player.
    [[nodiscard]] int diffAfterTournament(const TournamentGame& game) const;

private:
    [[nodiscard]] int kFactor(EloMode mode) const;

    EloStanding standing_;
    const RuleContext& context_;
};

} // namespace brivio
