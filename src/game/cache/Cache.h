/*
 * Declares the game's stored values as static entries, each with a stored name, a scope and a
 * policy for new versions. They register with CacheManager as they are constructed, which is how
 * flushAll, clearOnNewVersion and the migration reach them. A read or write goes to a local store
 * that bears the entry's name, and a write stays in memory until a flush. PerPlayer entries throw
 * when accessed through the current player while there is none. The quoted names are part of the
 * stored data: a changed one opens another store and leaves the old values unread.
 */
#pragma once

#include "game/cache/CacheManager.h"

namespace brivio {

// Forward declarations are enough here because the entries only hold these types through Ref and
// RefList; code that calls get() or put() needs the full type.
class Achievement;
class AppNotification;
class BackendRequestDescriptor;
class Category;
class ChatMessage;
class ChatNotifCount;
class FriendData;
class GlobalRank;
class Locale;
class PlayerAchievement;
class PlayerStatCriteriaProgress;
class PlayerThemes;
class PlayerTournamentWeek;
class RoamlyUser;
class Version;

/// Everything that the game keeps between launches. An entry's user includes the header of its record type.
class Cache {
    // These keys live inside one stored value, whereas the player id is part of the store key.
    // get() returns a copy of the map, so use edit() to change a single key.
    template<class T>
    using ByKey = std::map<QString, T>;
    using enum Scope;
    using enum OnNewVersion;

public:
    /// Migrates what older versions have stored. Call it before anything reads an entry.
    static void init();

    // Its key, $Achievements, also decides whether CacheMigration::run moves the old store:
    // without it there, nothing is moved.
    static inline CacheEntry<RefList<Achievement>> achievements{"Achievements", Global, Clear};
    static inline CacheEntry<amf::Map> configVars{"Config", Global, Clear};
    static inline CacheEntry<RefList<AppNotification>> notifications{"Notifications", Global, Clear};
    // Global, so it can be read before there is a player; the next entry cannot.
    static inline CacheEntry<OptionalDate> appLastUpdate{"AppLastUpdatedAt", Global, Clear};
    static inline CacheEntry<OptionalDate> appLastUpdateWithPlayer{"AppLastUpdatedAtWithPlayer", PerPlayer, Clear};
    static inline CacheEntry<RefList<Category>> categories{"Categories", Global, Clear};
    static inline CacheEntry<ByKey<Ref<ChatNotifCount>>> notifs{"ChatNotifs", PerPlayer, Clear};
    static inline CacheEntry<RefList<GlobalRank>> globalRankings{"GlobalRankings", PerPlayer, Clear};
    static inline CacheEntry<RefList<Player>> rankings{"CoinsRankingRankings", PerPlayer, Clear};
    // Optional, so that "no rank stored" stays distinct from a rank of 0.
    static inline CacheEntry<std::optional<int>> lastRank{"CoinsRankingLastRank", PerPlayer, Clear};
    static inline CacheEntry<RefList<Theme>> themes{"Themes", Global, Clear};
    static inline CacheEntry<Ref<PlayerThemes>> playerThemes{"PlayerThemes", PerPlayer, Clear};
    static inline CacheEntry<amf::Array> storeProductsIds{"StoreProductsIds", Global, Clear};
    static inline CacheEntry<ByKey<bool>> popupDisplayCache{"popupDisplayCache", PerPlayer, Clear};
    // An amf::Array entry is the only kind that ArrayCache can wrap.
    static inline CacheEntry<amf::Array> localizedStrings{"localizedStrings", Global, Keep};
    // Changing a record taken from the list alters the stored one but does not mark the entry as
    // changed. Follow it with put(), or a flush may skip it.
    static inline CacheEntry<RefList<PlayerAchievement>> playerAchievements{"PlayerAchievements", PerPlayer, Keep};
    static inline CacheEntry<RefList<PlayerStatCriteriaProgress>> playerAchievementsProgress{
        "PlayerAchievementsProgress", PerPlayer, Keep};
    // Reads false both when false was stored and when nothing was.
    static inline CacheEntry<bool> playerDataIsCached{"PlayerDataIsCached", PerPlayer, Keep};
    // migrateChallenges() finds old values of this entry and the next by the names ChallengesList
    // and PlayerChallenges, so a rename here has to be matched there.
    static inline CacheEntry<RefList<ChallengeGame>> challenges{"ChallengesList", PerPlayer, Keep};
    static inline CacheEntry<RefList<ChallengeGame>> playerChallenges{"PlayerChallenges", PerPlayer, Keep};
    static inline CacheEntry<OptionalDate> playerChallengesLastUpdate{"ChallengeServicePlayerChallengesLastUpdatedAt",
                                                                      PerPlayer, Keep};
    // Shares scope and policy with the list below. If only the list were cleared on a new version,
    // this date would outlast the games.
    static inline CacheEntry<OptionalDate> gamesLastUpdate{"HeadsUpGamesLastUpdatedAt", PerPlayer, Keep};
    static inline CacheEntry<RefList<HeadsUpGame>> headsUps{"HeadsUpGames", PerPlayer, Keep};
    // One value for the device, whoever plays; the entry below holds one for each player.
    static inline CacheEntry<Ref<TournamentWeek>> week{"TournamentWeek", Global, Keep};
    static inline CacheEntry<Ref<PlayerTournamentWeek>> playerWeek{"TournamentPlayerWeek", PerPlayer, Keep};
    // The migration searches this list for HeadsUpTurn records and migrates the games they hold.
    static inline CacheEntry<RefList<Turn>> turns{"Turns", PerPlayer, Keep};
    static inline CacheEntry<amf::Array> questionsAnswered{"QuestionsAnswered", PerPlayer, Keep};
    static inline CacheEntry<bool> sendPlayersAnswersStats{"SendPlayersAnswersStats", PerPlayer, Keep};
    // Its keys are not mistaken for those of PlayerAchievements:
    // $PlayerAchievementsPending_$PID$_7 does not start with $PlayerAchievements_$PID$_.
    static inline CacheEntry<RefList<PlayerAchievement>> playerPendingAchievements{"PlayerAchievementsPending",
                                                                                   PerPlayer, Clear};
    // Takes over the legacy value Cache_LaunchCount_. Reads 0 when nothing is stored.
    static inline CacheEntry<int> launchCount{"AnalyticsLaunchCount", Global, Keep};
    static inline CacheEntry<ByKey<bool>> gameModesBtnClicks{"AnalyticsGameModesBtnClicks", PerPlayer, Keep};
    // Global, so it can be read while Session::player is still null. The legacy CredentialsCache
    // held this player in its "player" field.
    static inline CacheEntry<Ref<Player>> credentials{"Credentials", Global, Keep};
    static inline CacheEntry<OptionalText> email{"Email", PerPlayer, Keep};
    static inline CacheEntry<ByKey<RefList<ChatMessage>>> messages{"ChatMessage", PerPlayer, Clear};
    static inline CacheEntry<std::vector<bool>> likeAlertDisplay{"FBLikeAlertDisplay", PerPlayer, Keep};
    static inline CacheEntry<ByKey<Date>> fbAppRequests{"FBAppRequests", PerPlayer, Keep};
    static inline CacheEntry<OptionalDate> lastPeriodicRequestsDisplayDate{"FBLastPeriodicRequestsDisplayDate",
                                                                           PerPlayer, Clear};
    static inline CacheEntry<std::vector<amf::Map>> fbAskForTicketAppRequests{"FBAskForTicketAppRequests", PerPlayer,
                                                                              Keep};
    static inline CacheEntry<std::vector<amf::Map>> fbReceiveTicketAppRequests{"FBReceiveTicketAppRequests", PerPlayer,
                                                                               Keep};
    static inline CacheEntry<std::vector<amf::Map>> fbConfirmTicketAppRequests{"FBConfirmTicketAppRequests", PerPlayer,
                                                                               Keep};
    static inline CacheEntry<std::vector<amf::Map>> fbSendTicketAppRequests{"FBSendTicketAppRequests", PerPlayer, Keep};
    static inline CacheEntry<OptionalDate> fbLastSendTicketDialogDisplayDate{"FBLastSendTicketDialogDisplayDate",
                                                                             PerPlayer, Keep};
    static inline CacheEntry<bool> firstAppLaunchForTicketRequest{"firstAppLaunchForTicketRequest", PerPlayer, Keep};
    static inline CacheEntry<std::vector<amf::Map>> fbFriends{"FacebookFriends", PerPlayer, Clear};
    static inline CacheEntry<std::vector<amf::Map>> fbInvitableFriends{"FacebookInvitableFriends", PerPlayer, Clear};
    static inline CacheEntry<OptionalDate> fbLastUpdatedAt{"FacebookFriendsLastUpdatedAt", PerPlayer, Clear};
    static inline CacheEntry<RefList<FriendData>> fbPlayingFriendsData{"FacebookPlayingFriendsData", PerPlayer, Clear};
    static inline CacheEntry<RefList<FriendData>> gameFriends{"GameFriends", PerPlayer, Clear};
    // Cleared on a new version for every player, not just the current one, so requests still
    // stored then are lost.
    static inline CacheEntry<RefList<BackendRequestDescriptor>> bgRequests{"RequestsBackground", PerPlayer, Clear};
    static inline CacheEntry<std::vector<bool>> bgCancels{"RequestsBackgroundCancels", PerPlayer, Clear};
    // Empty until something is stored, so check the size before indexing.
    static inline CacheEntry<std::vector<bool>> settings{"Settings", Global, Keep};
    static inline CacheEntry<OptionalDate> shareAppPopUpLastDisplayDate{"ShareAppPopUpDisplayDate", PerPlayer, Clear};
    static inline CacheEntry<Ref<Version>> lastUsedVersion{"lastUsedVersion", Global, Keep};
    static inline CacheEntry<int> shakeThemesWarningDisplayCount{"ShakeThemesWarningDisplayCount", PerPlayer, Clear};
    static inline CacheEntry<amf::Map> installConversionData{"InstallConversionData", Global, Keep};
    static inline CacheEntry<Ref<Locale>> locale{"Locale", Global, Keep};
    static inline CacheEntry<OptionalText> country{"Country", Global, Keep};
    static inline CacheEntry<bool> offerwallTutorialSeen{"OfferwallTutorialSeen", PerPlayer, Keep};
    // Optional, so that a list never stored differs from an empty one.
    static inline CacheEntry<std::optional<QStringList>> prePlayerTests{"PrePlayerTests", Global, Keep};
    static inline CacheEntry<RefList<RoamlyUser>> acquaintances{"Acquaintances", PerPlayer, Keep};
};

} // namespace brivio
