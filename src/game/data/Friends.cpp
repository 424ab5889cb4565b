/*
 * Answers questions about friends from cached lists: the game's own friends, and the playing and
 * invitable friends from the social network. Only the game's list is changed here, while the
 * refresh of the others is left to LoadFbFriendProcess. befriend and unfriend send their request
 * and change the local list without waiting, whereas befriendByUsername has to wait, because the
 * answer brings the player to add.
 */
#include "game/data/Friends.h"

#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/data/LoadFbFriendProcess.h"
#include "game/model/HeadsUpGame.h"
#include "game/service/FriendService.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Friends"};

// The predicate outlives this call, so it holds its own Ref to the player. A null player matches
// nobody.
auto describes(const Ref<Player>& player)
{
    return [player](const Ref<FriendData>& data) { return player && data->playerId == player->id; };
}

} // namespace

RefList<FriendData> Friends::friends()
{
    return Cache::gameFriends.get();
}

bool Friends::isFriend(const Ref<Player>& player)
{
    return std::ranges::any_of(friends(), describes(player));
}

void Friends::updateGameFriends(const RefList<FriendData>& friends)
{
    logger.info("updating friends list.. The player has {0} friends.", friends.size());
    // Replaces the whole list: a friend added only on the device is gone unless this list has them
    // too.
    Cache::gameFriends.put(friends);
}

void Friends::addFriendOnLocal(const Ref<Player>& player)
{
    // A second tap after a failure, or a name typed in another case, must not list the same friend twice.
    if (isFriend(player))
        return;
    Cache::gameFriends.edit([&](auto& list) { list.push_back(player->toFriendData()); });
}

void Friends::removeFriendOnLocal(const Ref<Player>& player)
{
    // Works on a copy and writes it back only if an entry was erased, so removing someone who is
    // not listed leaves the cache alone.
    if (auto list = friends(); eraseFirst(list, describes(player)))
        Cache::gameFriends.put(list);
}

void Friends::addToFriendIfFirstGame(const Ref<HeadsUpGame>& game)
{
    const auto opponent = game->getOpponent(GameData::player);
    logger.info("try to add opponent to friends {0}", opponent);
    // A game with a previous one is a rematch, not the first game against this opponent.
    if (!opponent || game->prevGame || isFriend(opponent))
        return;
    // Playing Facebook friends have a list of their own and are not added to the game's list as
    // well. isFacebookPlayer() is tested first, because fbID is dereferenced only for such
    // players.
    if (opponent->isFacebookPlayer() && getPlayingFbFriendWithFbId(*opponent->fbID)) {
        logger.info("opponent already in fb friends");
        return;
    }
    logger.info("add {0} to friends", opponent);
    addFriendOnLocal(opponent);
}

void Friends::befriend(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure)
{
    // wasFriend is taken before the player is listed below. Read when the failure arrives, it
    // would be true for a new friend too, and the undo would remove nobody.
    const auto undo = [player, wasFriend = isFriend(player), onFailure](const Ref<BackendError>& error) {
        if (!wasFriend)
            removeFriendOnLocal(player);
        callIfSet(onFailure, error);
    };
    FriendService::addFriend(player, std::move(onSuccess), undo);
    addFriendOnLocal(player);
}

void Friends::befriendByUsername(const QString& username, ResultCallback<Ref<Player>> onAdded,
                                 FailureCallback onFailure)
{
    FriendService::addFriendWithUsername(
        username,
        [onAdded = std::move(onAdded)](const Ref<Player>& added) {
            addFriendOnLocal(added);
            callIfSet(onAdded, added);
        },
        std::move(onFailure));
}

void Friends::unfriend(const Ref<Player>& player, FailureCallback onFailure)
{
    // The success callback is empty because the removal below does not wait for the answer.
    FriendService::removeFriend(player, {}, std::move(onFailure));
    removeFriendOnLocal(player);
}

FacebookFriends Friends::fbFriends()
{
    return Cache::fbFriends.get();
}

FacebookFriends Friends::fbInvitableFriends()
{
    return Cache::fbInvitableFriends.get();
}

amf::Value Friends::getFbFriendWithId(const QString& id, const FacebookFriends& list)
{
    // Entries without an id are skipped before at() can ask for the missing key.
    const int index =
        indexWhere(list, [&](const amf::Map& each) { return each.contains("id") && each.at("id").toString() == id; });
    return index < 0 ? amf::Value() : list[index];
}

amf::Value Friends::getFbInvitableFriendWithId(const QString& id, const FacebookFriends& list)
{
    return getFbFriendWithId(id, list);
}

amf::Value Friends::getFbFriendOrInvitableFriendWithId(const QString& id)
{
    const auto playing = getFbFriendWithId(id);
    // A playing friend takes precedence over an invitable one with the same id.
    return playing.isNull() ? getFbInvitableFriendWithId(id) : playing;
}

RefList<FriendData> Friends::playingFbFriends()
{
    return Cache::fbPlayingFriendsData.get();
}

Ref<FriendData> Friends::getPlayingFbFriendWithFbId(const QString& fbId)
{
    return findFirst(playingFbFriends(), [&](const auto& data) { return data->fbId == fbId; });
}

RefList<FriendData> Friends::getPlayingFbFriendsWithFbIds(const QStringList& fbIds)
{
    RefList<FriendData> found;
    // The result follows the order of fbIds but leaves out unknown ones, so its positions need not
    // match: for ids A, B, C with B unknown it holds A and C.
    for (const auto& fbId : fbIds) {
        if (auto data = getPlayingFbFriendWithFbId(fbId))
            found.push_back(std::move(data));
    }
    return found;
}

QStringList Friends::getPlayersIdsOfFriends(const RefList<FriendData>& friends)
{
    QStringList ids;
    for (const auto& data : friends)
        ids << data->playerId;
    return ids;
}

void Friends::updateFbFriends(Callback onSuccess, Callback onAbort, FailureCallback onFailure)
{
    // The reference made here ends with this statement, so a process that works on after start()
    // returns has to keep itself alive.
    std::make_shared<LoadFbFriendProcess>(AsyncProcess::Callbacks{onSuccess, onAbort, onFailure})->start();
}

} // namespace brivio
