/*
 * Forwards friend changes and lookups to the backend. Calls that only succeed or fail use tell,
 * and those that bring back players or friend data use ask.
 */
#include "game/service/FriendService.h"

namespace brivio {

// The player must not be null, because the id is read before the request is made.
void FriendService::addFriend(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure)
{
    tell({SERVICE, "addFriend"}, {player->id}, onSuccess, onFailure);
}

void FriendService::addFriendWithUsername(const QString& username, ResultCallback<Ref<Player>> onSuccess,
                                          FailureCallback onFailure)
{
    // The caller has only a name here, so the answer supplies the Player.
    ask({SERVICE, "addFriendWithUsername"}, {username}, onSuccess, onFailure);
}

void FriendService::removeFriend(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure)
{
    tell({SERVICE, "removeFriend"}, {player->id}, onSuccess, onFailure);
}

void FriendService::fetchFbFriends(const QStringList& socialIds, ResultCallback<RefList<FriendData>> onSuccess,
                                   FailureCallback onFailure)
{
    ask({SERVICE, "fetchFbFriends"}, {socialIds}, onSuccess, onFailure);
}

} // namespace brivio
