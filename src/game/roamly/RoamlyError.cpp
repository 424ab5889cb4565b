/*
 * Builds an error from the JSON that the native side sends, translating its status names into the
 * game's constants, and formats it for the log.
 */
#include "game/roamly/RoamlyError.h"

#include "platform/amf/Json.h"

#include <QHash>

namespace brivio {

RoamlyError RoamlyError::fromJson(const QString& json)
{
    // As the native side spells them.
    static const QHash<QString, QString> aliases{
        {"RMSErrorUncompatible", ERROR_UNCOMPATIBLE},
        {"RMSErrorAvailableUsersNotLoaded", ERROR_AVAILABLE_USERS_NOT_LOADED},
        {"RMSErrorInitEmptySecretKey", ERROR_INIT_EMPTY_SECRET_KEY},
        {"RMSErrorInitEmptyUserId", ERROR_INIT_EMPTY_USER_ID},
        {"RMSErrorInitIncorrectSecretKey", ERROR_INIT_INCORRECT_SECRET_KEY},
        {"RMSErrorInternalSDK", ERROR_INTERNAL_SDK},
        {"RMSErrorWebservice", ERROR_WEBSERVICE},
        {"RMSErrorNetwork", ERROR_NETWORK},
        {"RMSErrorUserDoeNotExist", ERROR_USER_DOES_NOT_EXIST},
        {"RMSUnknowError", UNKNOWN_ERROR},
        {"RMSWarningRoamlySDKNotInitialized", WARNING_ROAM_ABOUT_SDK_NOT_INITIALIZED},
        {"RMSWarningRoamlyApplicationNotInstalled", WARNING_ROAM_ABOUT_APPLICATION_NOT_INSTALLED},
        {"RMSWarninSilentLoginUserNotLoggedIn", WARNING_SILENT_LOGIN_USER_NOT_LOGGED_IN},
    };
    // Text that does not parse becomes an empty value, so the status read below is empty and the
    // result is UNKNOWN_ERROR.
    const amf::Value error = amf::parseJson(json.toUtf8()).value_or(amf::Value());
    const QString status = amf::textOf(error["status"]);
    // "RMSErrorNetwork" becomes "ERROR_NETWORK"; a status without an alias, such as "SUCCESS", is
    // kept as it is.
    return {status.isEmpty() ? UNKNOWN_ERROR : aliases.value(status, status), amf::textOf(error["message"])};
}

QString RoamlyError::toString() const
{
    // Status ERROR_NETWORK with message "offline" gives "<RoamlyError[ERROR_NETWORK|offline]>";
    // without a message the bar is left out too.
    return "<RoamlyError[" + status + (message.isEmpty() ? "" : '|' + message) + "]>";
}

} // namespace brivio
