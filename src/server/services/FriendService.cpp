/*
 * Keeps the caller's list of friends and finds players by their social ids. Both ways of adding a
 * friend first refuse an unknown player and the caller's own account, so neither can reach the
 * stored list.
 */
#include "server/services/Checks.h"
#include "server/services/Services.h"

namespace brivio::server {

namespace {

void addFriend(Call& call, const QString& playerId)
{
    // The id that is stored comes from the account found, not straight from the argument.
    accounts::addFriend(call, call.playerId, someoneElse(call, accounts::find(call, playerId)).id);
}

Ref<Player> addFriendWithUsername(Call& call, const QString& username)
{
    const Account added = someoneElse(call, accounts::findByUsername(call, username));
    accounts::addFriend(call, call.playerId, added.id);
    return added.publicRecord();
}

void removeFriend(Call& call, const QString& playerId)
{
    accounts::removeFriend(call, call.playerId, playerId);
}

RefList<FriendData> fetchFbFriends(Call& call, const std::vector<QString>& socialIds)
{
    requireIds(socialIds);
    RefList<FriendData> playing;
    // Ids without an account are left out, so the answer can be shorter than the request, and
    // empty when nobody plays.
    for (const QString& id : socialIds) {
        if (const auto account = accounts::findBySocialId(call, id))
            playing.push_back(account->publicRecord()->toFriendData());
    }
    return playing;
}

} // namespace

Service friendService()
{
    return {
        method<addFriend>("addFriend", Access::SignedIn, Effect::Writes),
        method<addFriendWithUsername>("addFriendWithUsername", Access::SignedIn, Effect::Writes),
        method<removeFriend>("removeFriend", Access::SignedIn, Effect::Writes),
        method<fetchFbFriends>("fetchFbFriends"),
    };
}

} // namespace brivio::server
