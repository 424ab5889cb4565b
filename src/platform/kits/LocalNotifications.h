#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/EventDispatcher.h"

#include <map>

namespace kits {

struct LocalNotification {
    int id = 0;
    QString title;
    QString body;
    QString alertAction;
    QString tickerText;
    QString soundName;
    int badgeCount = 0;
    bool vibrate = false;
};

/// A stand-in for a phone's local notifications: it keeps what is planned, and shows nothing.
class LocalNotifications : public runtime::EventDispatcher {
public:
    struct Planned {
        LocalNotification notification;
        runtime::Date due;
    };

    static constexpr runtime::EventType<LocalNotification> SELECTED{"LocalNotifications.Selected"};

    [[nodiscard]] static LocalNotifications& instance();

    /// On the phones only.
    [[nodiscard]] static bool isSupported();
    [[nodiscard]] bool isRegistered() const { return isRegistered_; }
    [[nodiscard]] const std::map<int, Planned>& planned() const { return planned_; }

    void registerForNotifications() { isRegistered_ = true; }
    void unregister() { isRegistered_ = false; }
    /// Replaces a pending notification of the same id.
    void plan(const LocalNotification& notification, std::chrono::seconds delay);
    void cancel(int id) { planned_.erase(id); }
    void cancelAll() { planned_.clear(); }

    /// Acts as the user who taps a planned notification.
    void select(int id);

private:
    bool isRegistered_ = false;
    std::map<int, Planned> planned_;
};

} // namespace kits
