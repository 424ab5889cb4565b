#pragma once

#include "game/model/AppNotification.h"
#include "game/model/Player.h"
#include "platform/kits/LocalNotifications.h"

#include <array>

namespace brivio {

/// Plans the reminders of waiting heads-up games: one that names each opponent, then general ones.
class HeadsUpNudgeScheduler {
public:
    static constexpr auto PLANNING = "HEADSUP_LOCAL_NUDGE_PLANNING";
    static constexpr int NOTIF_HEADS_UP_NUDGE_ID = 101;
    static constexpr std::array NOTIFS_HEADS_UP_NUDGE_FILLERS_IDS{102, 103, 104, 105};

    /// The delays in seconds are the configured ones unless others are given.
    explicit HeadsUpNudgeScheduler(RefList<Player> waitingOpponents, std::optional<std::vector<int>> planning = {});

    /// Cancels what any scheduler has planned.
    static void cancelAll();
    void scheduleAll() const;

private:
    /// Nothing when there are no texts left.
    [[nodiscard]] std::optional<kits::LocalNotification> nudge(std::size_t number) const;

    RefList<Player> opponents_;
    Ref<AppNotification> opponentText_;
    RefList<AppNotification> fillers_;
    std::optional<std::vector<int>> planning_;
};

} // namespace brivio
