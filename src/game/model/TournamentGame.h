#pragma once

#include "game/model/Game.h"
#include "game/model/TournamentStep.h"

namespace brivio {

/// A round against recorded turns. Index 0 is the player who entered it.
class TournamentGame : public Game {
    AMF_RECORD

    Ref<TournamentStep> tournamentStep;
    /// Turn indexes, from first place to last.
    std::vector<int> ranking;
    bool isStarted = false;

    /// The place from 0, or -1 while the game runs and for a turn that missed the target.
    [[nodiscard]] int getRank(int turnIndex = 0, const RuleContext& = gameContext()) const;
    [[nodiscard]] Ref<Player> getPlayerWithRank(int rank) const;
    [[nodiscard]] RefList<Player> getBetterPlayers(const RuleContext& = gameContext()) const;
    [[nodiscard]] RefList<Player> getWorsePlayers(const RuleContext& = gameContext()) const;
    [[nodiscard]] int getFee(const RuleContext& = gameContext()) const override;

    void end(Date at, const RuleContext& = gameContext()) override;

private:
    [[nodiscard]] RefList<Player> playersRanked(int from, int to) const;
};

class TournamentTurn : public Turn {
    AMF_RECORD

    Ref<TournamentGame> game;

    [[nodiscard]] Ref<Game> getGame() const override { return game; }
};

} // namespace brivio
