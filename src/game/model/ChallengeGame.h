#pragma once

#include "game/model/TwoPlayersGame.h"

namespace brivio {

/// A game that one player opens with a stake, for anybody to pick up.
class ChallengeGame : public TwoPlayersGame {
    AMF_RECORD

    static constexpr auto STAKES = "CHALLENGES_STAKES";
    static constexpr auto STAKES_STEPS = "CHALLENGES_STAKES_STEPS";
    static constexpr auto DEFAULT_STAKE = "CHALLENGES_DEFAULT_STAKE";

    int stake = 0;
    /// While ready, `overdueAt` decides whether it is overdue; otherwise `isOverdue` does.
    bool isReady = false;
    OptionalDate overdueAt;
    bool isOverdue = false;
    Ref<Player> lockedBy;
    OptionalDate lockedAt;
    OptionalDate lockExpiresAt;

    [[nodiscard]] bool overdue(Date at = gameContext().now()) const;
    /// Judged only from the lock holder's side: false for every other user.
    [[nodiscard]] bool isLockExpired(const RuleContext& = gameContext()) const;
    [[nodiscard]] int getFee(const RuleContext& = gameContext()) const override;
    [[nodiscard]] int getEarnedCoinsForAchievement(const Ref<Player>& player, int creditedCoins) const override;

    void end(Date at, const RuleContext& = gameContext()) override;

protected:
    [[nodiscard]] std::optional<int> getFixedCoins(const RuleContext& context) const override;
    [[nodiscard]] int getCoinsFor(Outcome outcome, const RuleContext& context) const override;
};

class ChallengeTurn : public Turn {
    AMF_RECORD

    Ref<ChallengeGame> game;

    [[nodiscard]] Ref<Game> getGame() const override { return game; }
};

} // namespace brivio
