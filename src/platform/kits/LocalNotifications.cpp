/*
 * Keeps planned notifications with their due times and, when one is selected, takes it out and
 * posts it to the listeners.
 */
#include "platform/kits/LocalNotifications.h"

#include "platform/runtime/Device.h"
#include "platform/runtime/Timer.h"

namespace kits {

LocalNotifications& LocalNotifications::instance()
{
    static LocalNotifications kit;
    return kit;
}

bool LocalNotifications::isSupported()
{
    return runtime::Device::current().isPhone();
}

void LocalNotifications::plan(const LocalNotification& notification, std::chrono::seconds delay)
{
    planned_.emplace(notification.id, Planned{notification, runtime::Clock::now() + delay});
}

void LocalNotifications::select(int id)
{
    // Takes out a single entry, so another pending under the same id stays. An unknown id posts
    // nothing.
    if (const auto node = planned_.extract(id))
        runtime::post(this, [this, selected = node.mapped().notification] { dispatchEventWith(SELECTED, selected); });
}

} // namespace kits
