#pragma once

#include "game/model/FriendData.h"

namespace brivio {

// What both friends screens do with a row's heads-up.

/// Brings the cached heads-up with the friend up to now, nudges, lets the row show it, and reminds the friend on the
/// social network when they are not among the social friends who play. Nothing without a heads-up.
void nudgeFriend(const Ref<ListFriendData>& row, const std::function<void()>& updateState);
/// The heads-up flow for the cached heads-up with the friend.
void playWithFriend(const Ref<ListFriendData>& row);

} // namespace brivio
