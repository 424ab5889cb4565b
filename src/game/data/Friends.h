#pragma once

#include "game/model/BackendError.h"
#include "game/model/FriendData.h"
#include "game/model/Player.h"

namespace brivio {

/// The objects that the social network gives for friends. Each has at least an "id".
using FacebookFriends = std::vector<amf::Map>;

/// The player's friends in the game and on the social network.
class Friends {
public:
    [[nodiscard]] static RefList<FriendData> friends();
    [[nodiscard]] static int getCount() { return static_cast<int>(friends().size()); }
    [[nodiscard]] static bool isFriend(const Ref<Player>& player);
    static void updateGameFriends(const RefList<FriendData>& friends);
    // These three change only the device's list; the backend has to be told separately, or knows already.
    static void addFriendOnLocal(const Ref<Player>& player);
    static void removeFriendOnLocal(const Ref<Player>& player);
    static void addToFriendIfFirstGame(const Ref<HeadsUpGame>& game);
    /// Asks the backend to add the player, who is listed at once: a screen built before the answer shows a friend.
    /// When the backend refuses, a player who was not a friend before leaves the list again.
    static void befriend(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure);
    /// Asks the backend to add the player of that username, who is listed once it has.
    static void befriendByUsername(const QString& username, ResultCallback<Ref<Player>> onAdded,
                                   FailureCallback onFailure);
    /// Leaves the list at once; a refusal of the backend is only reported.
    static void unfriend(const Ref<Player>& player, FailureCallback onFailure);

    /// Those who play.
    [[nodiscard]] static FacebookFriends fbFriends();
    [[nodiscard]] static FacebookFriends fbInvitableFriends();
    // These three give a map, or null.
    [[nodiscard]] static amf::Value getFbFriendWithId(const QString& id, const FacebookFriends& list = fbFriends());
    [[nodiscard]] static amf::Value getFbInvitableFriendWithId(const QString& id,
                                                               const FacebookFriends& list = fbInvitableFriends());
    [[nodiscard]] static amf::Value getFbFriendOrInvitableFriendWithId(const QString& id);

    [[nodiscard]] static RefList<FriendData> playingFbFriends();
    [[nodiscard]] static Ref<FriendData> getPlayingFbFriendWithFbId(const QString& fbId);
    [[nodiscard]] static RefList<FriendData> getPlayingFbFriendsWithFbIds(const QStringList& fbIds);
    [[nodiscard]] static QStringList getPlayersIdsOfFriends(const RefList<FriendData>& friends);

    /// Aborts without a social login, and within a day of the last refresh.
    static void updateFbFriends(Callback onSuccess, Callback onAbort, FailureCallback onFailure);
};

} // namespace brivio
