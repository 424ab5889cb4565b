#pragma once

#include "game/controls/rcg/RCGPhases.h"
#include "game/model/Types.h"
#include "platform/display/Container.h"

namespace brivio {

/// A player's pin on the race bar. It stands on its origin, and turns about it.
class RCGAvatar : public display::Container {
public:
    RCGAvatar(display::Animator& parentClock, Ref<Player> player, bool isOpponent, int zIndex, double speed);

    [[nodiscard]] const Ref<Player>& player() const { return player_; }
    [[nodiscard]] bool isOpponent() const { return isOpponent_; }
    /// Decides which way it leans on a shared dot.
    [[nodiscard]] int zIndex() const { return zIndex_; }
    /// Where it stands, or is going.
    [[nodiscard]] int score() const { return score_; }

    /// Does nothing for the score that it has.
    void moveTo(double x, int score, RCGPhases phases, bool lean);
    /// Cuts a move short.
    void jumpTo(double x);
    /// Fans out among the avatars on its dot, of which it is one.
    void updateCollision(const std::vector<int>& zIndexes, double duration);
    void resetCollision() { setRotation(0); }

private:
    void leanAndBounce(double direction, RCGPhases phases);

    Ref<Player> player_;
    bool isOpponent_;
    int zIndex_;
    double speed_;
    int score_ = 0;
    display::Animator moveClock_{this};
    display::Animator bounceClock_{this};
    display::Animator collisionClock_{this};
};

} // namespace brivio
