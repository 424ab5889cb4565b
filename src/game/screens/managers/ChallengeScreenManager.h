#pragma once

#include "game/model/ChallengeGame.h"
#include "game/screens/managers/GameScreenManager.h"

namespace brivio {

/// One challenge, from its play screen or straight to its results.
class ChallengeScreenManager : public GameScreenManager {
public:
    static constexpr auto CLASS_NAME = "ChallengeScreenManager";

    explicit ChallengeScreenManager(const Ref<ChallengeGame>& challenge);

    [[nodiscard]] const Ref<ChallengeGame>& challenge() const { return challenge_; }
    [[nodiscard]] const Ref<Turn>& playerTurn() const { return playerTurn_; }
    /// 0 for the player who created the challenge.
    [[nodiscard]] int playerIndex() const { return playerIndex_; }
    // Both null until somebody has picked the challenge up.
    [[nodiscard]] const Ref<Player>& opponent() const { return opponent_; }
    [[nodiscard]] Ref<Turn> opponentTurn() const { return opponent_ ? challenge_->getTurn(opponent_) : nullptr; }

    void onResumeCachedTurn(const Ref<ChallengeGame>& challenge) { setChallenge(challenge); }
    /// Appends the screens that follow the turn; the play screen then moves on.
    void turnFinished();

private:
    void setChallenge(const Ref<ChallengeGame>& challenge);

    Ref<ChallengeGame> challenge_;
    Ref<Turn> playerTurn_;
    int playerIndex_ = 0;
    Ref<Player> opponent_;
};

} // namespace brivio
