/*
 * Carries a failure of the nearby-players service as a status and a message, with constants for
 * the statuses the game knows.
 */
#pragma once

#include <QString>

namespace brivio {

struct RoamlyError {
    // The constants are plain character pointers. Compare them with the QString `status`, which
    // compares text; comparing two of them with == compares addresses.
    static constexpr auto ERROR_UNCOMPATIBLE = "ERROR_UNCOMPATIBLE";
    static constexpr auto ERROR_AVAILABLE_USERS_NOT_LOADED = "ERROR_AVAILABLE_USERS_NOT_LOADED";
    static constexpr auto ERROR_INIT_EMPTY_SECRET_KEY = "ERROR_INIT_EMPTY_SECRET_KEY";
    static constexpr auto ERROR_INIT_EMPTY_USER_ID = "ERROR_INIT_EMPTY_USER_ID";
    static constexpr auto ERROR_INIT_INCORRECT_SECRET_KEY = "ERROR_INIT_INCORRECT_SECRET_KEY";
    static constexpr auto ERROR_INTERNAL_SDK = "ERROR_INTERNAL_SDK";
    static constexpr auto ERROR_WEBSERVICE = "ERROR_WEBSERVICE";
    // The alias table of fromJson() has no entry for this one, so it appears only when the native
    // side sends this exact text.
    static constexpr auto ERROR_INTERNET_PERMISSION_MISSING = "ERROR_INTERNET_PERMISSION_MISSING";
    static constexpr auto ERROR_NETWORK = "ERROR_NETWORK";
    static constexpr auto ERROR_USER_DOES_NOT_EXIST = "ERROR_USER_DOES_NOT_EXIST";
    static constexpr auto SUCCESS = "SUCCESS";
    static constexpr auto UNKNOWN_ERROR = "UNKNOWN_ERROR";
    static constexpr auto WARNING_ROAM_ABOUT_SDK_NOT_INITIALIZED = "WARNING_ROAM_ABOUT_SDK_NOT_INITIALIZED";
    static constexpr auto WARNING_ROAM_ABOUT_APPLICATION_NOT_INSTALLED = "WARNING_ROAM_ABOUT_APPLICATION_NOT_INSTALLED";
    static constexpr auto WARNING_SILENT_LOGIN_USER_NOT_LOGGED_IN = "WARNING_SILENT_LOGIN_USER_NOT_LOGGED_IN";

    /// One of the above, or a text of the native side that is none of them.
    QString status;
    // Empty when the native side gave none; toString() then shows the status alone.
    QString message;

    /// Anything but an object with a status is an UNKNOWN_ERROR.
    [[nodiscard]] static RoamlyError fromJson(const QString& json);
    [[nodiscard]] QString toString() const;
};

} // namespace brivio
