/*
 * Sends the app-wide calls to the backend through BackendService. Fetches use ask() and return
 * their result to a callback, while the notifications use report() and return nothing. The update
 * fetch has two forms, chosen by whether a player is signed in, and each sends the time of the
 * last update from Cache and renews it once an answer has been handled.
 */
#include "game/service/AppService.h"

#include "game/backend/ServerDate.h"
#include "game/backend/Session.h"
#include "game/cache/Cache.h"
#include "game/request/BlockingRequestHandler.h"

namespace brivio {

// onStalled matters only with a player signed in; the other branch has no use for it and drops it.
void AppService::getAppUpdate(ResultCallback<Ref<AppUpdateResult>> onSuccess, FailureCallback onFailure,
                              Callback onStalled)
{
    // A player's update is silent: its caller hears of no failure.
    if (Session::isSignedIn())
        getUpdateWithPlayer({Handler::Silent, std::move(onStalled)}, onSuccess, {});
    else
        getUpdateWithoutPlayer(Handler::Blocking, onSuccess, onFailure);
}

// Both branches use the plain request handler, so onFailure is passed on whether or not a player
// is signed in.
void AppService::getMaintenanceUpdate(ResultCallback<Ref<AppUpdateResult>> onSuccess, FailureCallback onFailure)
{
    if (Session::isSignedIn())
        getUpdateWithPlayer({Handler::Request}, onSuccess, onFailure);
    else
        getUpdateWithoutPlayer(Handler::Request, onSuccess, onFailure);
}

void AppService::getUpdateWithoutPlayer(Handler handler, ResultCallback<Ref<AppUpdateResult>> onSuccess,
                                        FailureCallback onFailure)
{
    // The time is taken when asking, not when the answer comes. Asked at 12:00:00 and answered at
    // 12:00:05, the update is stamped 12:00:00, so a change made at 12:00:03 still counts as newer
    // next time.
    const auto received = [onSuccess, askedAt = ServerDate::get()](const auto& update) {
        // The result is handled before the time is stored: if the callback throws, the old time
        // stays and the same period is asked for again.
        callIfSet(onSuccess, update);
        Cache::appLastUpdate.put(askedAt);
    };
    const double timeout =
        handler == Handler::Blocking ? BlockingRequestHandler::DEFAULT_TIMEOUT : BackendRequest::DEFAULT_TIMEOUT;
    // The result type is spelled out because it cannot be deduced from a lambda. The second
    // argument is true while ServerDate has no reference yet.
    ask<Ref<AppUpdateResult>>({SERVICE, "getAppUpdate", Queue::Foreground, handler, timeout},
                              {Cache::appLastUpdate.get(), !ServerDate::hasReference()}, received, onFailure);
}

// Needs a signed-in player, as it reads Session::player directly; both callers check this first.
void AppService::getUpdateWithPlayer(const Handling& handling, ResultCallback<Ref<AppUpdateResult>> onSuccess,
                                     FailureCallback onFailure)
{
    // The player's id is captured with the time, so the answer is stamped for the player who
    // asked, even if the session has changed since.
    const auto received = [onSuccess, askedAt = ServerDate::get(), playerId = Session::player->id](const auto& update) {
        callIfSet(onSuccess, update);
        Cache::appLastUpdate.put(askedAt);
        Cache::appLastUpdateWithPlayer.putFor(playerId, askedAt);
    };
    // The cancellable background queue marks this as a refresh, so callServiceMethod() gives it no
    // report id.
    ask<Ref<AppUpdateWithPlayerResult>>({SERVICE, "getAppUpdateWithPlayer", Queue::BackgroundCancellable,
                                         handling.handler, BackendRequest::DEFAULT_TIMEOUT, handling.onStalled},
                                        {Cache::appLastUpdate.get(), Cache::appLastUpdateWithPlayer.get()}, received,
                                        onFailure);
}

// The player must not be null, since its id is read before the call is made.
void AppService::getPlayerProfile(const Ref<Player>& player, ResultCallback<Ref<PlayerProfileResult>> onSuccess,
                                  FailureCallback onFailure)
{
    ask({SERVICE, "getPlayerProfile"}, {player->id}, onSuccess, onFailure);
}

// A single null entry in the list makes the whole call fail.
void AppService::getGlobalRankings(ResultCallback<RefList<GlobalRank>> onSuccess, FailureCallback onFailure)
{
    ask({SERVICE, "getGlobalRankings", Queue::ForegroundCancellable}, {}, onSuccess, onFailure);
}

void AppService::getPlayersWithIds(const QStringList& ids, ResultCallback<RefList<Player>> onSuccess,
                                   FailureCallback onFailure)
{
    ask({SERVICE, "getPlayersWithIds"}, {ids}, onSuccess, onFailure);
}

// From here down, the calls are reports: neither success nor failure comes back to the caller.
void AppService::friendsJostled(const QStringList& playerIds)
{
    report(SERVICE, "friendsJostled", {playerIds});
}

void AppService::giveBonusCoinsForRating(const Ref<Version>& version)
{
    report(SERVICE, "giveBonusCoinsForRating", {version});
}

// Sent without arguments: the player is known from the user id that callServiceMethod() attaches.
void AppService::giveBonusCoinsForLikingFb()
{
    report(SERVICE, "giveBonusCoinsForLikingFb");
}

void AppService::finishedTutorial()
{
    report(SERVICE, "finishedTutorial");
}

void AppService::giveRewardForPeriodicFBRequest()
{
    report(SERVICE, "giveRewardForPeriodicFBRequest");
}

void AppService::invitedFriends(const QStringList& socialIds)
{
    report(SERVICE, "invitedFriends", {socialIds});
}

void AppService::giveRewardForSharingApp()
{
    report(SERVICE, "giveRewardForSharingApp");
}

// Names only the event; the number of tickets is not sent.
void AppService::giveTicketsAfterIncentivizedAd()
{
    report(SERVICE, "giveTicketsAfterIncentivizedAd");
}

void AppService::giveCoinsAfterIncentivizedAd()
{
    report(SERVICE, "giveCoinsAfterIncentivizedAd");
}

void AppService::gainTicketsFromFriends(const QStringList& playerIds)
{
    report(SERVICE, "gainTicketsFromFriends", {playerIds});
}

void AppService::sendTicketReceivedPush(const QStringList& playerIds)
{
    report(SERVICE, "sendTicketReceivedPush", {playerIds});
}

} // namespace brivio
