#pragma once

#include "game/model/FriendData.h"
#include "game/model/Player.h"

namespace brivio {

/// Ranks the signed-in player among their friends by rating, and announces the friend whom a gain has overtaken.
/// Ranks count from 0, and every answer is -1 or null when there is no ranking or no such place.
class FriendsRanking {
public:
    static void init();
    static void setFriendsProfiles(const RefList<FriendData>& friends);
    static void updateRankings();

    [[nodiscard]] static int getRank(const Ref<Player>& player);
    /// Players of equal rating share the first of their ranks.
    [[nodiscard]] static int getRankToDisplay(int rank);
    [[nodiscard]] static int getPlayerRankToDisplay();
    [[nodiscard]] static int getCount();
    [[nodiscard]] static Ref<Player> getPlayerAtRank(int rank);
};

} // namespace brivio
