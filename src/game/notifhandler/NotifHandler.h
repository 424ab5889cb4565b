#pragma once

#include "game/model/AppNotification.h"
#include "platform/kits/LocalNotifications.h"

namespace brivio {

/// Registers the device for pushes, plans the game's own reminders and reacts to the notifications that are opened.
class NotifHandler {
public:
    /// The nudges that name an opponent are numbered above it.
    static constexpr int MAX_NOTIF_ID = 10000;

    static void init();
    /// Switches notifications on for this run, asking for permission where that is needed.
    static void registerForNotifications();
    /// Switches them off, once the backend has forgotten this device.
    static void unregister();
    /// Plans all the reminders anew.
    static void refreshAll();
    static void registerDeviceToServer();

    [[nodiscard]] static OptionalText pushIdentifier();
    [[nodiscard]] static bool isRegistered() { return pushIdentifier().has_value(); }
    [[nodiscard]] static kits::LocalNotification copyCachedNotifData(const AppNotification& text);
    /// The name under which the analytics know a kind of notification.
    [[nodiscard]] static QString getDescription(int id);
};

} // namespace brivio
