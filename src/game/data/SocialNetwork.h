#pragma once

#include "game/data/Friends.h"

namespace brivio {

/// The social network as the stores reach it. It is the social facade's, not the screens': the facade stands above
/// the stores and below the screens, and these do the network's own work, showing nothing. The facade installs the
/// whole table once, when it starts, and the stores call through get(), as the layers below the screens do with
/// ScreenReactions; until then nobody has a session and the queries are not set.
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
    /// Once per process.
    static void install(SocialNetwork network);
};

} // namespace brivio
