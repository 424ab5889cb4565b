/*
 * Carries the content and state that an update brings to the client, as plain data in two records,
 * the second adding one player's data to the first.
 */
#pragma once

#include "game/model/Achievement.h"
#include "game/model/AppNotification.h"
#include "game/model/ChatMessage.h"
#include "game/model/FriendData.h"
#include "game/model/LocalizedString.h"
#include "game/model/StoreProductId.h"
#include "game/model/Theme.h"
#include "game/model/TournamentWeek.h"

namespace brivio {

class AppUpdateResult : public amf::Record {
    AMF_RECORD

    amf::Map configs;
    RefList<Category> categories;
    RefList<Theme> themes;
    RefList<Achievement> achievements;
    RefList<StoreProductId> storeProductIds;
    RefList<AppNotification> appNotifications;
    RefList<LocalizedString> localizedStrings;
    // May be null, so check it before use.
    Ref<TournamentWeek> tournamentWeek;
    OptionalDate serverDate;
};

// Being an AppUpdateResult as well, it can go wherever the general part is handled.
class AppUpdateWithPlayerResult : public AppUpdateResult {
    AMF_RECORD

    Ref<Player> player;
    Ref<PlayerThemes> playerThemes;
    RefList<FriendData> friends;
    RefList<ChatNotifCount> chatNotifications;
    RefList<PlayerAchievement> playerAchievements;
    // Together with `achievements` and `playerAchievements`, this has the types that
    // AchievementTracker takes as counters, definitions and completed.
    RefList<PlayerStatCriteriaProgress> playerStatsProgress;
};

} // namespace brivio
