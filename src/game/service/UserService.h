/*
 * Declares the account calls, from the username check to the Facebook link. Signing up or in
 * changes the shared Backend::user on success, and logout clears it; the other calls leave it
 * alone. Results arrive through callbacks, except for registerDevice, which only reports.
 */
#pragma once

#include "game/model/LoginResult.h"
#include "game/service/BackendService.h"

namespace brivio {

// Private inheritance keeps the generic request functions away from callers, who see just these
// named calls.
class UserService : BackendService {
public:
    using LoginCallback = ResultCallback<Ref<LoginResult>>;

    /// A taken name fails with USERNAME_EXISTS.
    static void checkUsernameAvailability(const QString& username, Callback onSuccess, FailureCallback onFailure);

    // These four make the player the backend's user before they call back.
    static void subscribe(const QString& username, const OptionalText& password, const OptionalText& email,
                          ResultCallback<Ref<Player>> onSuccess, FailureCallback onFailure);
    static void login(const QString& username, const QString& password, LoginCallback onSuccess,
                      FailureCallback onFailure);
    // Also sends the installation details that subscribe sends. The expiry date may be empty.
    static void loginWithFB(const QString& fbID, const QString& fbToken, OptionalDate expiresAt,
                            LoginCallback onSuccess, FailureCallback onFailure);
    // Identifies the account by player id, where login uses the username.
    static void adminReconnect(const QString& playerId, const QString& password, LoginCallback onSuccess,
                               FailureCallback onFailure);
    /// Sends nothing and calls back at once.
    static void logout(const Callback& onComplete);

    // Does not update the username held in Backend::user.
    static void pickUpUsername(const QString& username, Callback onSuccess, FailureCallback onFailure);
    static void getEmail(ResultCallback<QString> onSuccess, FailureCallback onFailure);
    static void setPassword(const QString& password, Callback onSuccess, FailureCallback onFailure);
    static void emailCredentials(const QString& email, Callback onSuccess, FailureCallback onFailure);
    // Reads the avatar from the player, so change it there before the call.
    static void setCustomAvatar(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure);
    // Takes no callbacks, so a failed registration is not reported to the caller.
    static void registerDevice(const QString& identifier, int type);
    /// Answers the devices that stay registered.
    static void unregisterDevice(const OptionalText& identifier, ResultCallback<RefList<PlayerDevice>> onSuccess,
                                 FailureCallback onFailure);
    /// Answers whether the account has been newly linked.
    static void registerFacebookInfo(const QString& fbID, const QString& fbToken, OptionalDate expiresAt,
                                     ResultCallback<bool> onSuccess);

private:
    static constexpr auto SERVICE = "UserService";
};

} // namespace brivio
