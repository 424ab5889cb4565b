/*
 * Pairs the signed-in player's avatar with a rank, and refreshes each on request: the avatar is
 * updated in place while the player stays the same, and replaced when the player changes.
 */
#include "game/controls/player/AvatarAndRankDisplayer.h"

#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"

namespace brivio {

namespace {

constexpr double DESIGN_WIDTH = 170;
constexpr double AVATAR_OFFSET_Y = -19;

} // namespace

AvatarAndRankDisplayer::AvatarAndRankDisplayer()
    : AvatarAndRankDisplayer(make<Avatar>(GameData::player, AvatarOptions{.linkToProfile = true}))
{
}

// Takes the avatar as a parameter so that the same object reaches both the base class and avatar_.
AvatarAndRankDisplayer::AvatarAndRankDisplayer(const Ptr<Avatar>& avatar)
    : PlayerAssetDisplayer(avatar, AVATAR_OFFSET_Y, FriendsRanking::getPlayerRankToDisplay())
    , avatar_(avatar)
{
    setWidth(dp(DESIGN_WIDTH));
}

void AvatarAndRankDisplayer::updateAvatar()
{
    if (GameData::player && GameData::player->equivalent(avatar_->player()))
        return avatar_->update();
    avatar_ = make<Avatar>(GameData::player, AvatarOptions{.linkToProfile = true, .displayRoamly = false});
    setSymbol(avatar_);
}

void AvatarAndRankDisplayer::updateRank()
{
    setValue(FriendsRanking::getRankToDisplay(FriendsRanking::getRank(GameData::player)));
}

QString AvatarAndRankDisplayer::valueToDisplay(int rank) const
{
    // Ranks count from 0, so 0 reads #1; a negative rank shows the sign alone.
    return rank < 0 ? "#" : QString("#%1").arg(rank + 1);
}

} // namespace brivio
