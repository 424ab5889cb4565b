#pragma once

#include "game/model/AppUpdateResult.h"
#include "game/model/PlayerProfileResult.h"
#include "game/service/BackendService.h"

namespace brivio {

class AppService : BackendService {
public:
    /// With a player signed in the update is fetched quietly: `onFailure` is never called, and `onStalled` only says
    /// that a try has failed or is slow, for a screen that would wait for it.
    static void getAppUpdate(ResultCallback<Ref<AppUpdateResult>> onSuccess, FailureCallback onFailure = {},
                             Callback onStalled = {});
    /// The same update, with every failure reported.
    static void getMaintenanceUpdate(ResultCallback<Ref<AppUpdateResult>> onSuccess, FailureCallback onFailure);
    static void getPlayerProfile(const Ref<Player>& player, ResultCallback<Ref<PlayerProfileResult>> onSuccess,
                                 FailureCallback onFailure);
    static void getGlobalRankings(ResultCallback<RefList<GlobalRank>> onSuccess, FailureCallback onFailure);
    static void getPlayersWithIds(const QStringList& ids, ResultCallback<RefList<Player>> onSuccess,
                                  FailureCallback onFailure);

    // Reports. The caller has already credited what they earn.
    static void friendsJostled(const QStringList& playerIds);
    static void giveBonusCoinsForRating(const Ref<Version>& version);
    static void giveBonusCoinsForLikingFb();
    static void finishedTutorial();
    static void giveRewardForPeriodicFBRequest();
    static void invitedFriends(const QStringList& socialIds);
    static void giveRewardForSharingApp();
    static void giveTicketsAfterIncentivizedAd();
    static void giveCoinsAfterIncentivizedAd();
    static void gainTicketsFromFriends(const QStringList& playerIds);
    static void sendTicketReceivedPush(const QStringList& playerIds);

private:
    static constexpr auto SERVICE = "AppService";

    static void getUpdateWithoutPlayer(Handler handler, ResultCallback<Ref<AppUpdateResult>> onSuccess,
                                       FailureCallback onFailure);
    struct Handling {
        Handler handler;
        Callback onStalled = {};
    };

    static void getUpdateWithPlayer(const Handling& handling, ResultCallback<Ref<AppUpdateResult>> onSuccess,
                                    FailureCallback onFailure);
};

} // namespace brivio
