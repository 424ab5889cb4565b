#pragma once

#include "game/model/BackendError.h"
#include "game/model/LoginResult.h"

namespace brivio {

/// The signed-in player's account: signing in and registering, and what the player changes of it. An operation that
/// changes the player's state does so before it calls back, so a screen gone meanwhile loses nothing.
class Account {
public:
    using LoginCallback = ResultCallback<Ref<LoginResult>>;

    /// A taken name fails with USERNAME_EXISTS.
    static void checkUsernameAvailability(const QString& username, Callback onAvailable, FailureCallback onFailure);
    /// Signs in the new player.
    static void subscribe(const QString& username, const OptionalText& password, const OptionalText& email,
                          Callback onSignedIn, FailureCallback onFailure);
    /// Signs the player in and keeps the achievements that the backend says are unlocked.
    static void login(const QString& username, const QString& password, Callback onSignedIn, FailureCallback onFailure);
    /// The same with the social network's session; a new player is subscribed by it.
    static void loginWithFacebook(const QString& fbID, const QString& fbToken, OptionalDate expiresAt,
                                  LoginCallback onSignedIn, FailureCallback onFailure);
    static void adminReconnect(const QString& playerId, const QString& password, Callback onSignedIn,
                               FailureCallback onFailure);
    /// Makes the account the current player without the sign-in event, so that nothing else of the game wakes up.
    static void openQuietly(const QString& username, const QString& password, Callback onOpened,
                            FailureCallback onFailure);

    static void pickUpUsername(const QString& username, Callback onPickedUp, FailureCallback onFailure);
    /// Signs out once the password is set; `settled` runs once signed out.
    static void setPasswordAndLogout(const QString& password, const Callback& settled, FailureCallback onFailure);
    static void emailCredentials(const QString& email, Callback onSent, FailureCallback onFailure);
    static void setCustomAvatar(const Ref<Player>& player, Callback onSaved, FailureCallback onFailure);
};

} // namespace brivio
