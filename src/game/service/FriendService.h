/*
 * Declares the static calls that change or look up the player's friends, each answering through
 * callbacks.
 */
#pragma once

#include "game/model/FriendData.h"
#include "game/model/Player.h"
#include "game/service/BackendService.h"

namespace brivio {

// Inheritance is private by default for a class, so ask and tell stay out of reach of callers.
class FriendService : BackendService {
public:
    static void addFriend(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure);
    // For a player known only by name; onSuccess receives the matching Player.
    static void addFriendWithUsername(const QString& username, ResultCallback<Ref<Player>> onSuccess,
                                      FailureCallback onFailure);
    static void removeFriend(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure);
    /// Answers those of the social friends who play.
    static void fetchFbFriends(const QStringList& socialIds, ResultCallback<RefList<FriendData>> onSuccess,
                               FailureCallback onFailure);

private:
    static constexpr auto SERVICE = "FriendService";
};

} // namespace brivio
