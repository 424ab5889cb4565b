#pragma once

#include "game/controls/results/FriendJostledAvatar.h"
#include "game/controls/results/ResultsMC.h"

namespace brivio {

/// The player's figure overtaking a friend's, under a headline. In the friends ranking the two places slide out, and
/// a top-three crown moves from the friend's head onto the player's.
class FriendJostledMC : public ResultsMC {
public:
    static constexpr double PADDING = 15;
    static constexpr double MOVE_DURATION = 0.4;
    static constexpr double JOSTLE_DURATION = 0.4;
    static constexpr double RANK_DURATION = 0.3;
    static constexpr double CROWN_Y_OFFSET = 135;
    static constexpr double CROWN_ROTATION = 20;
    static constexpr double CROWN_END_ROTATION = -20;
    static constexpr double CROWN_END_X_OFFSET = 40;

    /// Ranks are places in the friends ranking from 0, and -1 for none; the tournament passes none.
    FriendJostledMC(double width, double height, const Ref<Player>& player, const Ref<Player>& friendPlayer,
                    bool isTournament, int playerRank = -1, int friendRank = -1);

    /// Once; calls back when the overtaking is over.
    void jostle(std::function<void()> onComplete = {});

private:
    [[nodiscard]] double innerWidth() const;
    void prepareHeadline();
    /// Over lines of that width.
    void breakHeadline(double width);
    void moveCrown();

    bool isTournament_;
    Ptr<FriendJostledAvatar> friend_;
    Ptr<FriendJostledAvatar> player_;
    Ptr<ui::Label> headline_;
    Ptr<display::Image> crown_;
};

} // namespace brivio
