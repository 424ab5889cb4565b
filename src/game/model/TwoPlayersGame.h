#pragma once

#include "game/model/Game.h"

namespace brivio {

/// A game of two. Index 0 is the player who picked the theme and played first.
class TwoPlayersGame : public Game {
    AMF_RECORD

    enum class Outcome { Won, Lost, Draw };

    Ref<Theme> theme;
    bool isDraw = false;
    Ref<Player> winner;
    Ref<Player> loser;
    // These three are per player index.
    std::vector<bool> resultsSeenBy;
    std::vector<int> earnedCoins;
    std::vector<int> eloRatingDiffs{0, 0};

    /// The index of the winning turn, or nothing for a draw. The second player wins a tie.
    [[nodiscard]] static std::optional<int> winnerIndex(const TurnResult& first, const TurnResult& second);

    /// Null until the game has two players.
    [[nodiscard]] Ref<Player> getOpponent(const Ref<Player>& player) const;
    [[nodiscard]] bool isSecondPlayer(const Ref<Player>& player) const { return getPlayerIndex(player) == 1; }
    [[nodiscard]] bool isFirstTurn(const Ref<Turn>& turn) const { return getTurnIndex(turn) == 0; }
    [[nodiscard]] bool hasSeenResults(const Ref<Player>& player) const;
    [[nodiscard]] int getEloRatingDiff(const Ref<Player>& player) const;
    /// Before the premium factor; see Prices::earnedCoins.
    [[nodiscard]] int getEarnedCoins(const Ref<Player>& player, const RuleContext& = gameContext()) const;
    /// The part of the credited coins that counts as earned in the statistics.
    [[nodiscard]] virtual int getEarnedCoinsForAchievement(const Ref<Player>& player, int creditedCoins) const = 0;

    void sawResults(const Ref<Player>& player);
    void setEarnedCoins(const Ref<Player>& player, int coins);
    void setEloRatingDiff(const Ref<Player>& player, int diff);
    void end(Date at, const RuleContext& = gameContext()) override;

protected:
    /// What every player gets whatever the outcome, when a rule of the mode says so.
    [[nodiscard]] virtual std::optional<int> getFixedCoins(const RuleContext&) const { return std::nullopt; }
    [[nodiscard]] virtual int getCoinsFor(Outcome outcome, const RuleContext& context) const = 0;

private:
    [[nodiscard]] int seatOf(const char* operation, const Ref<Player>& player) const;
    [[nodiscard]] Outcome outcomeFor(const Ref<Player>& player) const;
};

} // namespace brivio
