/*
 * Feeds updates from the backend into the stores of reference data and of the signed-in player,
 * then reads each store back. Some tests hand a result straight to GameData::processAppUpdate,
 * others make the request first and let the fake backend answer it. Records are merged by id and
 * date, while the player's own figures are replaced by the server's. The rest covers the weekly
 * change of tournaments, the order of the global ranking and the draw of a test group on first
 * launch.
 */
#include "game/backend/Backend.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/data/Achievements.h"
#include "game/data/Categories.h"
#include "game/data/Chat.h"
#include "game/data/Friends.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GlobalRankings.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/PrePlayerTests.h"
#include "game/data/Themes.h"
#include "game/data/Tickets.h"
#include "game/data/Tournaments.h"
#include "game/data/VersionChecker.h"
#include "game/support/GameFixture.h"
#include "platform/amf/Convert.h"
#include "platform/runtime/LocalStore.h"

namespace brivio {

namespace {

class AppUpdate : public SignedInFixture {
protected:
    // The date settles which version of a record wins, and an inactive record works as a request
    // to remove the stored one.
    template<class T>
    static Ref<T> named(const QString& id, const QString& name, qint64 date, bool active = true)
    {
        auto record = withId<T>(id, at(date));
        record->name = name;
        record->active = active;
        return record;
    }

    // Brings the full sample configuration along. A test about merging single settings builds its
    // result without this helper.
    template<class T = AppUpdateResult>
    static Ref<T> anUpdate()
    {
        auto update = make<T>();
        update->configs = sampleConfig();
        return update;
    }
};

TEST_F(AppUpdate, ThePlayersRecordAndStoresAreReplacedEvenWithoutAWeek)
{
    const auto unread = make<ChatNotifCount>();
    unread->opponent = bob;
    unread->count = 2;
    // Set before toFriendData is called below, so that the friend record sent by the server
    // carries these values.
    bob->avatar.hair = 7;
    bob->eloRating = 1600;
    // A higher local count, to show that the server's 3 replaces it.
    Achievements::cacheProgress(make<PlayerStatCriteriaProgress>("PLAY_TURNS", "", 7));

    const auto update = anUpdate<AppUpdateWithPlayerResult>();
    update->serverDate = at(1'000'000);
    update->player = aPlayer("ann");
    update->player->setTicketBalance({3, at(1'000'000)});
    update->friends = {bob->toFriendData()};
    update->chatNotifications = {unread};
    update->playerStatsProgress = {make<PlayerStatCriteriaProgress>("PLAY_TURNS", "", 3)};
    // Registers the request; nothing changes until the backend answers it.
    GameData::loadAppUpdate(onSuccess());
    backend.answer(update);

    EXPECT_EQ(outcomes.size(), 1);
    // The player is now the object from the update, and the backend must refer to that same
    // object, not to the old ann.
    EXPECT_TRUE(GameData::player != ann && Backend::user == GameData::player);
    EXPECT_EQ(Cache::credentials.get(), GameData::player);
    // The balance was dated 1'000'000, and a regeneration cycle takes another 600'000 ms, or ten
    // minutes.
    EXPECT_EQ(Tickets::getNextRegenCycleEnd(), at(1'600'000));
    EXPECT_TRUE(Friends::isFriend(bob));
    EXPECT_EQ(FriendsRanking::getPlayerRankToDisplay(), 1);
    EXPECT_EQ(Chat::getNotifFrom(bob)->count, 2);
    EXPECT_EQ(Achievements::getProgressWith("PLAY_TURNS", "")->progress, 3);
    EXPECT_EQ(PlayerProfiles::getProfile("bob", false)->playerAvatar.hair, 7);
    // The update brought no week: there is no medal and no next step, and the stores above were
    // filled all the same.
    EXPECT_EQ(PlayerProfiles::getCurrentWeekMedal(ann), -1);
    EXPECT_FALSE(Tournaments::getNextStep());
}

TEST_F(AppUpdate, ReferenceDataIsMergedByDateAndActivity)
{
    const auto first = anUpdate();
    first->themes = {named<Theme>("a", "old", 1), named<Theme>("b", "old", 1), named<Theme>("c", "old", 1),
                     named<Theme>("d", "old", 1)};
    GameData::processAppUpdate(first);
    const auto second = make<AppUpdateResult>();
    second->configs = {{"TURN_SCORE_TO_REACH", 9}};
    // Against a stored date of 1: "a" is newer and replaces; "b" is equally old and is ignored;
    // "c" is newer and inactive, so it goes; "d" is inactive but not newer, so it stays. The
    // unknown "e" is inactive and not added, while the unknown "f" is, whatever its date.
    second->themes = {named<Theme>("a", "new", 2),     named<Theme>("b", "new", 1),     named<Theme>("c", "", 2, false),
                      named<Theme>("d", "", 1, false), named<Theme>("e", "", 2, false), named<Theme>("f", "new", 0)};
    GameData::processAppUpdate(second);

    EXPECT_EQ(idsOf(Themes::themes()), "a b d f");
    EXPECT_EQ(Themes::getThemeById("a")->name + Themes::getThemeById("b")->name, "newold");
    EXPECT_EQ(Config::getInt("TURN_SCORE_TO_REACH"), 9);
    // Settings are merged key by key, so one that the second update leaves out keeps its earlier
    // value.
    EXPECT_EQ(Config::getInt("TURN_MAX_TURN_TIME"), 60);
}

TEST_F(AppUpdate, ANewerCategoryCascadesIntoItsThemes)
{
    const auto theme = named<Theme>("theme", "old", 1);
    theme->category = named<Category>("category", "Sport", 1);
    Themes::update({theme});

    const auto update = anUpdate();
    // The category dated 5 is applied before the themes and lifts its theme to that date as well.
    // The theme record dated 4 then arrives too late, although it is newer than the stored 1.
    update->categories = {named<Category>("category", "Games", 5)};
    update->themes = {named<Theme>("theme", "too early", 4)};
    GameData::processAppUpdate(update);
    EXPECT_EQ(Themes::getThemeById("theme")->category->name, "Games");
    EXPECT_EQ(Themes::getThemeById("theme")->name, "old");

    Themes::addPlayerTheme(theme);
    // A different object with the same id; it must not be owned twice.
    Themes::addPlayerTheme(Themes::getThemeById("theme"));
    EXPECT_EQ(idsOf(Themes::playerThemes()->themes), "theme");
}

TEST_F(AppUpdate, ALaterWeekWaitsForTheResultsOfTheLast)
{
    const auto week = aWeek();
    const auto next = aWeek();
    next->weekStartDate = *week->weekStartDate + std::chrono::days(7);
    Tournaments::updateWeek(week);
    Tournaments::wonMedal(1);
    // Carries the medal into the player's own profile, where the next line reads it.
    PlayerProfiles::updateSelfPlayer();
    EXPECT_EQ(PlayerProfiles::getCurrentWeekMedal(ann), 1);

    // Seven days in milliseconds, which brings the clock to the start of the next week.
    wait(604'800'000);
    Tournaments::updateWeek(next);
    // The finished week stays current while its results are outstanding, yet its medal no longer
    // counts as this week's.
    EXPECT_EQ(Tournaments::currentWeek(), week);
    EXPECT_EQ(PlayerProfiles::getCurrentWeekMedal(ann), -1);
    // This call makes the change of week, and the player's medal starts again at -1.
    Tournaments::newWeekStarted(next);
    EXPECT_EQ(Tournaments::currentPlayerWeek()->weekStartDate, next->weekStartDate);
    EXPECT_EQ(Tournaments::getPlayerMedal(), -1);
    EXPECT_EQ(PlayerProfiles::getProfile("bob")->medalsStats.size(), 3U);
}

TEST_F(AppUpdate, TheGlobalRankingIsStoredInOrder)
{
    RefList<GlobalRank> ranks;
    // Sent out of order, so that sorted output cannot come from the answer itself.
    for (const int place : {3, 1, 2}) {
        const auto rank = make<GlobalRank>();
        rank->rank = place;
        ranks.push_back(rank);
    }
    // The request must be waiting before the backend can answer; both arguments may be left empty.
    GlobalRankings::fetchRankings({}, {});
    backend.answer(amf::toValue(ranks));
    EXPECT_EQ(GlobalRankings::getTopPlayers().size(), 3U);
    EXPECT_TRUE(std::ranges::is_sorted(GlobalRankings::getTopPlayers(), {}, &GlobalRank::rank));
}

TEST_F(AppUpdate, TheFirstLaunchDrawsItsTestGroupForGood)
{
    EXPECT_FALSE(PrePlayerTests::getSubscribeTestGroup());
    VersionChecker::init();
    PrePlayerTests::init();
    // The test's name and the drawn group are stored as one text, joined by "_::_". Reading it
    // with load shows that init has already written it to disk, so later launches can keep the
    // group.
    EXPECT_EQ(runtime::LocalStore::load("PrePlayerTests").get("$PrePlayerTests").toString(),
              "Test subscribe_::_Password / No Email");
    // Both flags follow from the group's name, "Password / No Email".
    EXPECT_TRUE(PrePlayerTests::getSubscribeTestGroup()->withPassword
                && !PrePlayerTests::getSubscribeTestGroup()->withEmail);
}

} // namespace

} // namespace brivio
