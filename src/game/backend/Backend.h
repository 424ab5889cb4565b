#pragma once

#include "game/model/BackendError.h"
#include "game/model/Player.h"

namespace brivio {

/// Where the backend is, who is calling it, and the gate that holds its answers back while the game is inactive.
class Backend {
public:
    static constexpr auto SERVER_LOCAL = "127.0.0.1:8080";
    static constexpr auto ENDPOINT = "/app/";

    /// Ends every call's URL, once it is known.
    static inline QString cluster;
    /// Whose id and token lead every call. The tutorial has a GameData::player without one.
    static inline Ref<User> user;

    /// Also registers the record types. Only the first call counts.
    static void init(const QString& server);
    /// host[:port]: plain HTTP unless it starts with "https://".
    static void setServer(const QString& server);
    /// The scheme and the server.
    [[nodiscard]] static QString origin();
    [[nodiscard]] static QString endpoint() { return origin() + ENDPOINT; }
    /// Empty while there is no user.
    [[nodiscard]] static QString userId() { return user ? user->id : QString(); }

    [[nodiscard]] static bool isPaused();
    static void pause();
    /// Runs the held calls in order of arrival.
    static void resume();
    static void callOrEnqueueIfPaused(Callback call);
};

} // namespace brivio
