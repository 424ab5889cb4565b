#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Invites again, for coins, the friends whom the player invited long enough ago and who still do not play.
class FBPeriodicRequestsHandler {
public:
    static void init();
    /// False for friends who already play.
    [[nodiscard]] static bool canSendRequestTo(const QString& fbID);
    [[nodiscard]] static bool canShowPeriodicRequestsAlert();
    /// The home screen's displayer: `onComplete` ends the pop-up however it ends, and at once when nobody is left to
    /// invite.
    static void showPeriodicRequestsAlert(Callback onComplete);
    /// The friends to invite now, in the order of their first invitation.
    [[nodiscard]] static QStringList targets();
};

} // namespace brivio
