/*
 * Plans local notifications at a series of delays. The first ones each name a waiting opponent,
 * and shuffled filler texts take over when the opponents run out. The planned ids are kept at file
 * level, so they outlive the scheduler that planned them and can be cancelled later.
 */
#include "game/notifhandler/HeadsUpNudgeScheduler.h"

#include "game/backend/Config.h"
#include "game/data/AppNotifications.h"
#include "game/notifhandler/NotifHandler.h"
#include "platform/runtime/Random.h"

#include <utility>

namespace brivio {

namespace {

// Its size is also the number of the next nudge.
std::vector<int> plannedIds;

void insertName(QString& text, const QString& name)
{
    const QString placeholder = "{player}";
    // Only the first placeholder is replaced; a text without one stays as it is.
    if (const auto position = text.indexOf(placeholder); position >= 0)
        text.replace(position, placeholder.size(), name);
}

} // namespace

HeadsUpNudgeScheduler::HeadsUpNudgeScheduler(RefList<Player> waitingOpponents, std::optional<std::vector<int>> planning)
    : opponents_(std::move(waitingOpponents))
    , opponentText_(AppNotifications::getNotificationById(NOTIF_HEADS_UP_NUDGE_ID))
    , planning_(std::move(planning))
{
    for (const int id : NOTIFS_HEADS_UP_NUDGE_FILLERS_IDS) {
        // Ids without a notification are skipped.
        if (auto filler = AppNotifications::getNotificationById(id))
            fillers_.push_back(std::move(filler));
    }
    runtime::Random::shuffle(fillers_);
}

void HeadsUpNudgeScheduler::cancelAll()
{
    for (const int id : std::exchange(plannedIds, {}))
        kits::LocalNotifications::instance().cancel(id);
}

void HeadsUpNudgeScheduler::scheduleAll() const
{
    if (!opponentText_)
        return;
    // A planning given to the constructor replaces the configured one, even when it is empty.
    for (const int delay : planning_ ? *planning_ : Config::getInts(PLANNING)) {
        const auto notification = nudge(plannedIds.size());
        // Nothing comes back only when opponents and fillers are both used up, so later delays
        // would fail too.
        if (!notification)
            return;
        kits::LocalNotifications::instance().plan(*notification, std::chrono::seconds(delay));
        plannedIds.push_back(notification->id);
    }
}

std::optional<kits::LocalNotification> HeadsUpNudgeScheduler::nudge(std::size_t number) const
{
    if (number < opponents_.size()) {
        auto notification = NotifHandler::copyCachedNotifData(*opponentText_);
        // Adding the number gives each opponent's nudge its own id.
        notification.id = NotifHandler::MAX_NOTIF_ID + NOTIF_HEADS_UP_NUDGE_ID + static_cast<int>(number);
        insertName(notification.title, opponents_[number]->name());
        insertName(notification.body, opponents_[number]->name());
        return notification;
    }
    if (fillers_.empty())
        return std::nullopt;
    // Fillers repeat in a cycle: with 2 opponents and 3 fillers, numbers 2 to 4 take fillers 0 to
    // 2, and number 5 takes filler 0 again.
    return NotifHandler::copyCachedNotifData(*fillers_[(number - opponents_.size()) % fillers_.size()]);
}

} // namespace brivio
