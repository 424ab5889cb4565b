/*
 * Covers accounts: signing up and in, credentials, avatar, devices and the Facebook link. Each
 * successful sign-up or login sets Backend::user and only then runs the caller's callback, so code
 * in that callback can already act as the new user. Logging out clears the same field locally.
 * Passwords and tokens pass through Argument::secret on their way into a request, and a new call
 * that carries one should do likewise.
 */
#include "game/service/UserService.h"

#include "game/AppParams.h"
#include "game/backend/Backend.h"
#include "game/cache/Cache.h"

namespace brivio {

namespace {

// Wraps the callback of the three login calls, so that none can succeed without setting the user.
// A failed login leaves Backend::user as it was.
UserService::LoginCallback signingIn(UserService::LoginCallback onSuccess)
{
    return [onSuccess = std::move(onSuccess)](const Ref<LoginResult>& result) {
        Backend::user = result->player;
        callIfSet(onSuccess, result);
    };
}

/// What the backend records about the installation when it creates an account.
Arguments withInstallation(Arguments args)
{
    // The three values go after the caller's own, so the caller's list must be complete. For
    // subscribe this gives six arguments: username, password and email, then these.
    args.insert(args.end(),
                {AppParams::IS_INTERNATIONAL, AppParams::VERSION()->versionNumber(), Cache::prePlayerTests.get()});
    return args;
}

} // namespace

void UserService::checkUsernameAvailability(const QString& username, Callback onSuccess, FailureCallback onFailure)
{
    tell({SERVICE, "checkUsernameAvailability"}, {username}, onSuccess, onFailure);
}

void UserService::subscribe(const QString& username, const OptionalText& password, const OptionalText& email,
                            ResultCallback<Ref<Player>> onSuccess, FailureCallback onFailure)
{
    // Does the work of signingIn for an answer that is a bare Player and not a LoginResult.
    const auto subscribed = [onSuccess](const Ref<Player>& player) {
        Backend::user = player;
        callIfSet(onSuccess, player);
    };
    ask<Ref<Player>>({SERVICE, "subscribe"}, withInstallation({username, Argument::secret(password), email}),
                     subscribed, onFailure);
}

void UserService::login(const QString& username, const QString& password, LoginCallback onSuccess,
                        FailureCallback onFailure)
{
    ask({SERVICE, "login"}, {username, Argument::secret(password)}, signingIn(onSuccess), onFailure);
}

void UserService::loginWithFB(const QString& fbID, const QString& fbToken, OptionalDate expiresAt,
                              LoginCallback onSuccess, FailureCallback onFailure)
{
    // Installation details go along here but not with a plain login, as this call may also create
    // the account.
    ask({SERVICE, "loginWithFB"}, withInstallation({fbID, Argument::secret(fbToken), expiresAt}), signingIn(onSuccess),
        onFailure);
}

void UserService::adminReconnect(const QString& playerId, const QString& password, LoginCallback onSuccess,
                                 FailureCallback onFailure)
{
    ask({SERVICE, "adminReconnect"}, {playerId, Argument::secret(password)}, signingIn(onSuccess), onFailure);
}

void UserService::logout(const Callback& onComplete)
{
    // The user is cleared first, so onComplete already runs signed out.
    Backend::user = nullptr;
    callIfSet(onComplete);
}

void UserService::pickUpUsername(const QString& username, Callback onSuccess, FailureCallback onFailure)
{
    tell({SERVICE, "pickUpUsername"}, {username}, onSuccess, onFailure);
}

void UserService::getEmail(ResultCallback<QString> onSuccess, FailureCallback onFailure)
{
    ask({SERVICE, "getEmail"}, {}, onSuccess, onFailure);
}

void UserService::setPassword(const QString& password, Callback onSuccess, FailureCallback onFailure)
{
    tell({SERVICE, "setPassword"}, {Argument::secret(password)}, onSuccess, onFailure);
}

void UserService::emailCredentials(const QString& email, Callback onSuccess, FailureCallback onFailure)
{
    tell({SERVICE, "emailCredentials"}, {email}, onSuccess, onFailure);
}

void UserService::setCustomAvatar(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure)
{
    // The five parts are sent by position, read from the player's avatar at the time of the call.
    // The player must not be null and must already carry the new choice.
    tell(
        {SERVICE, "setCustomAvatar"},
        {player->avatar.hair, player->avatar.face, player->avatar.mouth, player->avatar.eyes, player->avatar.accessory},
        onSuccess, onFailure);
}

void UserService::registerDevice(const QString& identifier, int type)
{
    report(SERVICE, "registerDevice", {identifier, type});
}

void UserService::unregisterDevice(const OptionalText& identifier, ResultCallback<RefList<PlayerDevice>> onSuccess,
                                   FailureCallback onFailure)
{
    // The identifier may be absent and is passed on as such.
    ask({SERVICE, "unregisterDevice"}, {identifier}, onSuccess, onFailure);
}

void UserService::registerFacebookInfo(const QString& fbID, const QString& fbToken, OptionalDate expiresAt,
                                       ResultCallback<bool> onSuccess)
{
    // The answer is taken as a raw AMF value and reduced to its truthiness, so it need not be a
    // strict boolean. The failure callback is empty: if the call fails, onSuccess is not run and
    // the caller is not told.
    ask<amf::Value>({SERVICE, "registerFacebookInfo", Queue::Background}, {fbID, Argument::secret(fbToken), expiresAt},
                    [onSuccess](const amf::Value& isLinked) { callIfSet(onSuccess, isLinked.isTruthy()); }, {});
}

} // namespace brivio
