/*
 * Passes account requests to UserService and, when one succeeds, updates the game's state before
 * running the caller's callback. The sign-ins differ in what they take over: some log the player
 * in through GameData and queue unlocked achievements, some only log in, and the quiet one merely
 * sets the current player. Failures go straight to the caller's handler and change nothing here.
 */
#include "game/data/Account.h"

#include "game/App.h"
#include "game/data/Achievements.h"
#include "game/data/GameData.h"
#include "game/service/UserService.h"

namespace brivio {

namespace {

// Shared by the sign-ins that also queue the achievements in the result. The player is in place
// before they are queued.
void signedIn(const Ref<LoginResult>& result, bool isNew)
{
    GameData::login(result->player, result->email, isNew);
    Achievements::unlocked(result->playerAchievements);
}

} // namespace

void Account::checkUsernameAvailability(const QString& username, Callback onAvailable, FailureCallback onFailure)
{
    UserService::checkUsernameAvailability(username, std::move(onAvailable), std::move(onFailure));
}

void Account::subscribe(const QString& username, const OptionalText& password, const OptionalText& email,
                        Callback onSignedIn, FailureCallback onFailure)
{
    UserService::subscribe(
        username, password, email,
        [email = email.value_or(""), onSignedIn = std::move(onSignedIn)](const Ref<Player>& player) {
            // The answer is a player without login details, so the email given to subscribe is
            // kept in the callback for this. There are no achievements to queue either.
            GameData::login(player, email, true);
            callIfSet(onSignedIn);
        },
        std::move(onFailure));
}

void Account::login(const QString& username, const QString& password, Callback onSignedIn, FailureCallback onFailure)
{
    UserService::login(
        username, password,
        [onSignedIn = std::move(onSignedIn)](const Ref<LoginResult>& result) {
            // A sign-in by password is for an existing account, hence never new.
            signedIn(result, false);
            callIfSet(onSignedIn);
        },
        std::move(onFailure));
}

void Account::loginWithFacebook(const QString& fbID, const QString& fbToken, OptionalDate expiresAt,
                                LoginCallback onSignedIn, FailureCallback onFailure)
{
    UserService::loginWithFB(
        fbID, fbToken, expiresAt,
        [onSignedIn = std::move(onSignedIn)](const Ref<LoginResult>& result) {
            // This sign-in may have created the account, so the result says whether the player is
            // new. The caller gets the result as well and can tell the two cases apart.
            signedIn(result, result->isNew);
            callIfSet(onSignedIn, result);
        },
        std::move(onFailure));
}

void Account::adminReconnect(const QString& playerId, const QString& password, Callback onSignedIn,
                             FailureCallback onFailure)
{
    UserService::adminReconnect(
        playerId, password,
        [onSignedIn = std::move(onSignedIn)](const Ref<LoginResult>& result) {
            // Goes to GameData directly and not through signedIn, so the achievements in the
            // result are not queued for celebration.
            GameData::login(result->player, result->email, false);
            callIfSet(onSignedIn);
        },
        std::move(onFailure));
}

void Account::openQuietly(const QString& username, const QString& password, Callback onOpened,
                          FailureCallback onFailure)
{
    UserService::login(
        username, password,
        [onOpened = std::move(onOpened)](const Ref<LoginResult>& result) {
            // Only the pointer is set: the email and the achievements in the result are left
            // unused.
            GameData::player = result->player;
            callIfSet(onOpened);
        },
        std::move(onFailure));
}

void Account::pickUpUsername(const QString& username, Callback onPickedUp, FailureCallback onFailure)
{
    // The name is captured by value, since the caller's reference may be gone when the answer
    // arrives.
    UserService::pickUpUsername(
        username,
        [username, onPickedUp = std::move(onPickedUp)] {
            // Needs a player to be signed in when the answer arrives. The name changes before the
            // event, so that listeners already read the new one.
            GameData::requirePlayer().uniqueUsername = username;
            App::dispatchEventWith(AppEvent::USERNAME_PICKED_UP);
            callIfSet(onPickedUp);
        },
        std::move(onFailure));
}

// If the password can't be set, the player stays signed in and only onFailure runs.
void Account::setPasswordAndLogout(const QString& password, const Callback& settled, FailureCallback onFailure)
{
    UserService::setPassword(
        password, [settled] { GameData::logout(settled); }, std::move(onFailure));
}

void Account::emailCredentials(const QString& email, Callback onSent, FailureCallback onFailure)
{
    UserService::emailCredentials(email, std::move(onSent), std::move(onFailure));
}

void Account::setCustomAvatar(const Ref<Player>& player, Callback onSaved, FailureCallback onFailure)
{
    UserService::setCustomAvatar(player, std::move(onSaved), std::move(onFailure));
}

} // namespace brivio
