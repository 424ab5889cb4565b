/*
 * Serves the notification texts straight from the cache and merges incoming ones into it within a
 * single edit.
 */
#include "game/data/AppNotifications.h"

#include "game/cache/Cache.h"
#include "game/data/MergeNewer.h"

namespace brivio {

RefList<AppNotification> AppNotifications::notifications()
{
    return Cache::notifications.get();
}

Ref<AppNotification> AppNotifications::getNotificationById(int internalId)
{
    // Searches the whole list on each call; an unknown id gives an empty Ref.
    return findFirst(notifications(), [&](const auto& text) { return text->internalId == internalId; });
}

void AppNotifications::updateNotifications(const RefList<AppNotification>& incoming)
{
    Cache::notifications.edit([&](auto& stored) { mergeNewer(stored, incoming); });
}

} // namespace brivio
