#pragma once

#include "game/model/Types.h"
#include "platform/amf/Record.h"

namespace brivio {

/// The one failure record: the backend answers with it, and the client makes its own for what fails on the way.
class BackendError : public amf::Record {
    AMF_RECORD

    static constexpr int USER_UNKNOWN = 1;
    static constexpr int INVALID_SESSION = 2;
    static constexpr int INVALID_REQUEST_PARAMETERS = 3;
    static constexpr int REQUEST_NOT_ALLOWED = 4;
    static constexpr int NOT_ENOUGH_COINS = 5;
    static constexpr int NOT_ENOUGH_TICKETS = 6;
    static constexpr int RPC_ERROR = 10;
    static constexpr int SERVER_MAINTENANCE = 42;
    /// Too many players sign in at once: the device offers to try again.
    static constexpr int SERVER_BUSY = 43;
    static constexpr int WRONG_CREDENTIALS = 101;
    static constexpr int USER_ALREADY_LOGGED_IN = 102;
    static constexpr int FB_USER_LOGIN_WITHOUT_FACEBOOK = 103;
    static constexpr int CLUSTER_NOT_INITIALIZED = 104;
    static constexpr int FB_INVALID_SESSION_TOKEN = 200;
    static constexpr int FB_INVALID_PERMS = 201;
    static constexpr int FB_USER_WITH_FBID_EXISTS = 202;
    static constexpr int FB_TOKEN_EXPIRED = 203;
    static constexpr int FB_ANE_ERROR = 250;
    static constexpr int FB_UNKNOWN_ERROR = 251;
    static constexpr int FB_APP_TURNED_OFF = 252;
    static constexpr int FB_NOT_SUPPORTED = 253;
    static constexpr int INVALID_EMAIL = 300;
    static constexpr int INVALID_USERNAME = 301;
    static constexpr int INVALID_PASSWORD = 302;
    static constexpr int USERNAME_EXISTS = 303;
    /// The caller's address has made as many accounts, or asked for as many mailed passwords, as it may for a while.
    static constexpr int TOO_MANY_SIGN_UPS = 304;
    static constexpr int TOO_MANY_MAILS = 305;
    static constexpr int MESSAGE_INVALID_LENGTH = 401;
    static constexpr int TOO_MANY_MESSAGES = 402;
    static constexpr int ALREADY_PLAYING_WITH_YOU = 501;
    static constexpr int THEME_DOESNT_EXIST = 502;
    static constexpr int PREVIOUS_GAME_NOT_FINISHED = 503;
    static constexpr int PREVIOUS_GAME_NOT_THESE_PLAYERS = 504;
    static constexpr int HEADSUP_ALREADY_EXPIRED = 505;
    static constexpr int HEADSUP_ALREADY_GIVEN_UP = 506;
    static constexpr int CHALLENGE_LOCK_EXPIRED = 601;
    static constexpr int CHALLENGE_NOT_READY = 602;
    static constexpr int ALREADY_PLAYING_TOURNAMENT = 701;
    static constexpr int NO_CURRENT_TOURNAMENT = 702;
    static constexpr int TOURNAMENT_ALREADY_FINISHED = 703;
    static constexpr int INVALID_STEP_REWARDS = 704;
    static constexpr int TOURNAMENT_LOST_FORCED = 705;
    static constexpr int NOT_ENOUGH_TOURNAMENT_TICKETS = 706;
    static constexpr int REQUEST_TIMEOUT = 1001;
    static constexpr int NETWORK_ERROR = 1002;
    static constexpr int SERVER_ERROR = 10000;
    static constexpr int UNEXPECTED_SERVER_ERROR = 10001;

    explicit BackendError(int code = -1, amf::Value errorData = {}, QString message = {});

    int code;
    /// For SERVER_MAINTENANCE the text to show, for USERNAME_EXISTS a list of free names, for TOURNAMENT_LOST_FORCED
    /// the PlayerTournamentWeek and for NOT_ENOUGH_TOURNAMENT_TICKETS the Player.
    amf::Value errorData;

    /// The record's own text when it has one, otherwise the text key of its code.
    [[nodiscard]] QString message() const;
    void setMessage(QString message) { message_ = std::move(message); }
    [[nodiscard]] bool endsSession() const { return code == INVALID_SESSION || code == USER_ALREADY_LOGGED_IN; }
    [[nodiscard]] bool isServerFailure() const;
    [[nodiscard]] QString toString() const override;

private:
    QString message_;
};

// Asynchronous work reports through a pair of these. Any of them may be empty.
using Callback = std::function<void()>;
template<class Result>
using ResultCallback = std::function<void(const Result&)>;
/// The error is null when the user gave up.
using FailureCallback = std::function<void(const Ref<BackendError>&)>;

template<class... Parameters, class... Args>
void callIfSet(const std::function<void(Parameters...)>& callback, Args&&... arguments)
{
    if (callback)
        callback(std::forward<Args>(arguments)...);
}

/// A success callback that first hands the result to a store, then tells the caller.
template<class Store>
[[nodiscard]] auto storingThen(Store store, Callback onStored)
{
    return [store, onStored = std::move(onStored)](const auto& result) {
        store(result);
        callIfSet(onStored);
    };
}

} // namespace brivio
