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
    /// Whether the sound is played; the name alone plays nothing.
    bool playSound = true;
    int badgeCount = 0;
    bool vibrate = false;
    /// Seconds between repeats; −1 or less fires once.
    int repeatInterval = NO_REPEAT;

    static constexpr int NO_REPEAT = -1;
};

/// A stand-in for a phone's local notifications: it keeps what is planned, and shows nothing. Like a phone, it keeps
/// every notification it is given, even one whose id is pending already: replacing one means cancelling it first.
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
    [[nodiscard]] const std::multimap<int, Planned>& planned() const { return planned_; }

    void registerForNotifications() { isRegistered_ = true; }
    void unregister() { isRegistered_ = false; }
    void plan(const LocalNotification& notification, std::chrono::seconds delay);
    /// Every pending notification of that id.
    void cancel(int id) { planned_.erase(id); }
    void cancelAll() { planned_.clear(); }

    /// Acts as the user who taps a planned notification.
    void select(int id);

private:
    bool isRegistered_ = false;
    std::multimap<int, Planned> planned_;
};

} // namespace kits
