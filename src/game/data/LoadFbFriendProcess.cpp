/*
 * Refreshes the cached social friends, unless the last complete refresh is under REFRESH_INTERVAL
 * old. start() sends two queries side by side; the ids of the playing friends then go to
 * FriendService for their game data. The two branches may end in either order, and tryToFinish()
 * waits for both. Answers pass through whilePlayerStays(), which aborts if the player has changed.
 */
#include "game/data/LoadFbFriendProcess.h"

#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/data/SocialNetwork.h"
#include "game/service/FriendService.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"LoadFbFriendProcess"};

constexpr std::chrono::hours REFRESH_INTERVAL{24};

} // namespace

LoadFbFriendProcess::LoadFbFriendProcess(Callbacks callbacks, Source source)
    : AsyncProcess(std::move(callbacks))
    , source_(std::move(source))
{
}

LoadFbFriendProcess::Source LoadFbFriendProcess::socialNetwork()
{
    const SocialNetwork& network = SocialNetwork::get();
    return {network.hasSession, network.getInvitableFriends, network.getFriends};
}

template<class Result>
ResultCallback<Result> LoadFbFriendProcess::whilePlayerStays(void (LoadFbFriendProcess::*take)(const Result&))
{
    // The captured pointer keeps the process alive until the answer comes. The process must
    // therefore be owned by a shared pointer before start(), or shared_from_this() throws.
    return [self = shared_from_this(), take](const Result& result) {
        if (hasId(self->playerId_)(GameData::player))
            std::invoke(take, self, result);
        else
            self->abort();
    };
}

void LoadFbFriendProcess::start()
{
    if (!source_.hasSession() || !GameData::player)
        return abort();
    // A refresh 23 hours ago aborts this one; one exactly 24 hours ago lets it run.
    if (ServerDate::get() - Cache::fbLastUpdatedAt.get().value_or(Date()) < REFRESH_INTERVAL) {
        logger.info("Last update of Facebook friends list was too soon ago, ignoring the request.");
        return abort();
    }
    // Set before the queries go out, because each answer is checked against it.
    playerId_ = GameData::player->id;
    const auto fail = whilePlayerStays<Ref<BackendError>>(&LoadFbFriendProcess::finishWithFailure);
    source_.getInvitableFriends(whilePlayerStays(&LoadFbFriendProcess::takeInvitableFriends), fail);
    source_.getFriends(whilePlayerStays(&LoadFbFriendProcess::takeFriends), fail);
}

void LoadFbFriendProcess::takeInvitableFriends(const FacebookFriends& friends)
{
    Cache::fbInvitableFriends.put(friends);
    hasInvitableFriends_ = true;
    tryToFinish();
}

void LoadFbFriendProcess::takeFriends(const FacebookFriends& friends)
{
    Cache::fbFriends.put(friends);
    logger.info("Updated Facebook friends list : {0} playing friends.", friends.size());
    QStringList ids;
    for (const amf::Value each : friends) {
        if (!each["id"].isNull())
            ids << each["id"].toString();
    }
    // With no ids there is nobody to ask about. The empty list still goes through takeGameData(),
    // which replaces the old data and sets the flag that tryToFinish() waits for.
    if (ids.isEmpty())
        return takeGameData({});
    FriendService::fetchFbFriends(ids, whilePlayerStays(&LoadFbFriendProcess::takeGameData),
                                  whilePlayerStays<Ref<BackendError>>(&LoadFbFriendProcess::finishWithFailure));
}

void LoadFbFriendProcess::takeGameData(const RefList<FriendData>& friends)
{
    Cache::fbPlayingFriendsData.put(friends);
    hasGameData_ = true;
    tryToFinish();
}

void LoadFbFriendProcess::tryToFinish()
{
    if (!hasInvitableFriends_ || !hasGameData_)
        return;
    // Stamped only once both branches are stored, so a failed or aborted refresh does not hold
    // back the next attempt.
    Cache::fbLastUpdatedAt.put(ServerDate::get());
    logger.info("LoadFbFriendProcess finish.");
    finishWithSuccess();
}

} // namespace brivio
