#pragma once

#include "game/data/Friends.h"

namespace brivio {

/// The social network as the stores reach it. The social facade stands above the stores, so it puts its own functions
/// in place when it starts; until then nobody has a session.
struct SocialNetwork {
    using Query = std::function<void(ResultCallback<FacebookFriends>, FailureCallback)>;

    std::function<bool()> hasSession = [] { return false; };
    /// Ends the session, then calls back.
    std::function<void(Callback closed)> closeSession = [](const Callback& closed) { callIfSet(closed); };
    Query getInvitableFriends;
    Query getFriends;
    /// Tells the player's network that they have entered a new cup.
    std::function<void(int cup)> enterCup = [](int) {};

    [[nodiscard]] static const SocialNetwork& get();
    static void set(SocialNetwork network);
};

} // namespace brivio
