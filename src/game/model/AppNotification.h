#pragma once

#include "game/model/Entity.h"

namespace brivio {

/// The texts of one kind of local notification.
class AppNotification : public Entity {
    AMF_RECORD

    int internalId = -1;
    QString title;
    QString tickerText;
    QString alertAction;
    QString body;
    QString soundName;
    /// How many seconds before its event the notification is due.
    int timer = -1;
    QString comment;
    bool vibrate = false;
    bool forClient = false;
};

} // namespace brivio
