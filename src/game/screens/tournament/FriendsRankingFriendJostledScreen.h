#pragma once

#include "game/screens/ScreenInputs.h"
#include "platform/ui/Screen.h"

namespace brivio {

/// A friend whom the player's rating has just passed in the friends ranking.
class FriendsRankingFriendJostledScreen : public ui::Screen, public RankingFriendJostledInputs {
private:
    void initialize() override;
};

} // namespace brivio
