/*
 * Declares static checks for periodic Facebook requests, and an alert that takes a callback for
 * its completion.
 */
#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class FBPeriodicRequestsHandler {
public:
    static void init();
    [[nodiscard]] static bool canSendRequestTo(const QString& fbID);
    [[nodiscard]] static bool canShowPeriodicRequestsAlert();
    static void showPeriodicRequestsAlert(Callback onComplete);
};

} // namespace brivio
