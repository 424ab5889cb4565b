/*
 * Declares the game's static access to the nearby-players service. Answers to a request come back
 * through the callbacks given with it, while things the service starts by itself arrive as events
 * on a shared dispatcher. Listeners belong on that dispatcher before init(), so that no early
 * event is missed.
 */
#pragma once

#include "game/model/BackendError.h"
#include "game/model/RoamlyUser.h"
#include "game/roamly/RoamlyError.h"
#include "game/utils/ExtensionLog.h"
#include "platform/runtime/EventDispatcher.h"

namespace brivio {

using RoamlyUsers = RefList<RoamlyUser>;

// The list is empty when the service sent something other than a JSON array, so a listener has to
// cope with nobody to validate.
struct RoamlyValidateUsersEvent {
    RoamlyUsers usersToValidate;
};

// Holds the status text as it came, with no check that it names a known player.
struct RoamlyStartNewGameEvent {
    QString userId;
};

/// The wrapper of the nearby-players service. Off iOS and Android its operations do nothing and never call back.
class Roamly {
public:
    using OnFailure = ResultCallback<RoamlyError>;

    static constexpr runtime::EventType<> NEED_ACQUAINTANCES_REFRESH{"Roamly.NeedAcquaintancesRefresh"};
    static constexpr runtime::EventType<> NEED_AVAILABLE_USERS_REFRESH{"Roamly.NeedAvailableUsersRefresh"};
    /// The service waits for didValidateUsersList().
    static constexpr runtime::EventType<RoamlyValidateUsersEvent> VALIDATE_USERS_LIST{"Roamly.ValidateUsersList"};
    static constexpr runtime::EventType<RoamlyStartNewGameEvent> SHOULD_START_NEW_GAME{"Roamly.SHOULD_START_NEW_GAME"};

    static inline ExtensionLog log{.logPrefix = "[Roamly]"};

    [[nodiscard]] static runtime::EventDispatcher& events();

    /// Throws the second time.
    static void init(const QString& secretKey, bool debug = false);
    [[nodiscard]] static bool isSupported();
    /// Throws before init().
    [[nodiscard]] static bool isCompatible();

    static void setUser(const QString& userId, const OptionalText& userNickname = {},
                        const OptionalText& userPhotoURL = {});
    static void openOverlay();
    // Takes the people to leave out, not those to keep: an empty list excludes nobody.
    static void didValidateUsersList(const QStringList& usersToExcludeIds);

    static void getAvailableUsers(ResultCallback<RoamlyUsers> onSuccess, OnFailure onFailure);
    static void getAcquaintances(ResultCallback<RoamlyUsers> onSuccess, OnFailure onFailure);
    static void postAcquaintanceEvent(const QString& friendId, Callback onSuccess, OnFailure onFailure);
    static void isAcquaintance(const QString& friendId, ResultCallback<bool> onSuccess, OnFailure onFailure);
    static void openUserProfile(const QString& friendId, Callback onSuccess, OnFailure onFailure);
};

} // namespace brivio
