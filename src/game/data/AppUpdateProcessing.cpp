/*
 * Spreads one update over the classes that keep its parts, in two halves: reference data, which
 * needs no signed-in player here, and the data of the player. The second half starts by setting
 * GameData::player, a shared field that later steps such as the credentials, the chat counts and
 * the ranking read. Nothing is rolled back, so an exception midway leaves the earlier steps
 * applied.
 */
#include "game/data/AppUpdateProcessing.h"

#include "game/backend/Backend.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/data/Achievements.h"
#include "game/data/AppConfig.h"
#include "game/data/AppNotifications.h"
#include "game/data/Categories.h"
#include "game/data/Chat.h"
#include "game/data/Friends.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/StoreProducts.h"
#include "game/data/Themes.h"
#include "game/data/Tickets.h"
#include "game/data/Tournaments.h"
#include "game/localization/LocalizedStrings.h"
#include "platform/runtime/Logger.h"

namespace brivio {

// The order matters: every step may read the configuration, and the themes come after their categories' cascade.
void storeReferenceData(const AppUpdateResult& update)
{
    AppConfig::load(update.configs);
    Categories::update(update.categories);
    Themes::update(update.themes);
    ServerDate::setReference(update.serverDate);
    Tournaments::updateWeek(update.tournamentWeek);
    Achievements::updateAchievements(update.achievements);
    StoreProducts::updateProductsIds(update.storeProductIds);
    AppNotifications::updateNotifications(update.appNotifications);
    LocalizedStrings::update(update.localizedStrings);
}

namespace {

const runtime::Logger logger{"AppUpdateProcessing"};

/// The next launch signs in again with the player as the server has them.
void updateCachedCredentials()
{
    if (!GameData::player)
        throw Error("Can't update cached credentials with no current player !");
    logger.info("Updating the cached credentials with {0}", GameData::player);
    Cache::credentials.put(GameData::player);
}

} // namespace

void storePlayerData(const AppUpdateWithPlayerResult& update)
{
    // Has to come first: without a current player, Chat::updateNotifs would drop the counts and
    // FriendsRanking would skip its rebuild.
    GameData::player = update.player;
    Backend::user = update.player;
    // Throws when the update carried no player, before friends, chat or rankings are touched.
    updateCachedCredentials();
    Friends::updateGameFriends(update.friends);
    Chat::updateNotifs(update.chatNotifications);
    Themes::updatePlayerThemes(update.playerThemes);
    Achievements::updatePlayerAchievements(update.playerAchievements);
    Achievements::updatePlayerAchievementsProgress(update.playerStatsProgress);
    PlayerProfiles::updateFriends(update.friends);
    PlayerProfiles::updateSelfPlayer();
    // Rebuilds the ranking at once, from these friends and the player set above.
    FriendsRanking::setFriendsProfiles(update.friends);
    Tickets::updatePlayer();
}

} // namespace brivio
