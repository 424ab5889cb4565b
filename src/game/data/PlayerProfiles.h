#pragma once

#include "game/model/BackendError.h"
#include "game/model/FriendData.h"
#include "game/model/PlayerProfileResult.h"
#include "game/model/PlayerTournamentWeek.h"

namespace brivio {

/// The latest that is known of every player shown in this run: avatar, rating, the week's medal and, once fetched,
/// the statistics.
class PlayerProfiles {
public:
    /// An unknown player gets an empty profile, or null when `create` is false.
    static Ref<PlayerProfileResult> getProfile(const QString& playerId, bool create = true);
    /// -1 for none.
    [[nodiscard]] static int getCurrentWeekMedal(const Ref<Player>& player);

    static void updateFriends(const RefList<FriendData>& friends);
    static void updateFriendsFromTournaments(const RefList<FriendTournamentRankingResult>& rankings);
    static void updateProfilesFromTournamentWeek(const Ref<GlobalRank>& rank);
    static void updateSelfPlayer();
    static void updateProfile(const Ref<PlayerProfileResult>& profile);
    /// Fetches the player's whole profile and keeps it.
    static void load(const Ref<Player>& player, ResultCallback<Ref<PlayerProfileResult>> onLoaded,
                     FailureCallback onFailure);
};

} // namespace brivio
