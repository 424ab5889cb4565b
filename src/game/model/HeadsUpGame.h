#pragma once

#include "game/model/TwoPlayersGame.h"

namespace brivio {

/// One game of a match: the series that two players play against each other.
class HeadsUpGame : public TwoPlayersGame {
    AMF_RECORD

    static constexpr auto COINS_FOR_WINNER = "HEADSUP_COINS_FOR_WINNER";
    static constexpr auto COINS_FOR_LOSER = "HEADSUP_COINS_FOR_LOSER";
    static constexpr auto COINS_FOR_TIMEOUT = "HEADSUP_COINS_FOR_TIMEOUT";
    static constexpr auto DELAY_BEFORE_NUDGE = "HEADSUP_DELAY_BEFORE_NUDGE_SECONDS";

    Ref<HeadsUpGame> prevGame;
    Ref<HeadsUpGame> nextGame;
    /// The games won before this one, per player index.
    std::vector<int> score;
    Ref<Player> givenUpBy;
    // The older forms of givenUpBy and score, which only the migration reads.
    bool hasBeenGivenUp = false;
    std::vector<int> matchScore;

    [[nodiscard]] bool isGivenUp() const { return givenUpBy != nullptr; }
    /// Null when nobody can play.
    [[nodiscard]] Ref<Player> getNextPlayer() const;
    [[nodiscard]] bool isSameHeadsUp(const Ref<HeadsUpGame>& other) const;
    [[nodiscard]] int getPlayerScore(const Ref<Player>& player, bool countThisGame) const;
    [[nodiscard]] int getFee(const RuleContext& = gameContext()) const override;
    [[nodiscard]] int getEarnedCoinsForAchievement(const Ref<Player>& player, int creditedCoins) const override;

    void giveUpFor(const Ref<Player>& player, const RuleContext& = gameContext());

protected:
    [[nodiscard]] int getCoinsFor(Outcome outcome, const RuleContext& context) const override;
};

class HeadsUpTurn : public Turn {
    AMF_RECORD

    Ref<HeadsUpGame> game;

    [[nodiscard]] Ref<Game> getGame() const override { return game; }
};

} // namespace brivio
