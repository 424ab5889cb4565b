#pragma once

#include "game/controls/player/Avatar.h"
#include "game/controls/player/PlayerAssetDisplayer.h"

namespace brivio {

/// The signed-in player's avatar, which leads to their profile, and their rank among their friends.
class AvatarAndRankDisplayer : public PlayerAssetDisplayer {
public:
    AvatarAndRankDisplayer();

    [[nodiscard]] const Ptr<Avatar>& avatar() const { return avatar_; }
    void updateAvatar();
    void updateRank();

private:
    explicit AvatarAndRankDisplayer(const Ptr<Avatar>& avatar);

    [[nodiscard]] QString valueToDisplay(int rank) const override;

    Ptr<Avatar> avatar_;
};

} // namespace brivio
