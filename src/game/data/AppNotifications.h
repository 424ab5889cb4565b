#pragma once

#include "game/model/AppNotification.h"

namespace brivio {

/// The texts of the local notifications.
class AppNotifications {
public:
    [[nodiscard]] static RefList<AppNotification> notifications();
    [[nodiscard]] static Ref<AppNotification> getNotificationById(int internalId);
    static void updateNotifications(const RefList<AppNotification>& incoming);
};

} // namespace brivio
