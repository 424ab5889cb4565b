/*
 * Exercises the cached entries and the stores under them, from a put in memory through a flush to
 * what a later launch reads back. Most tests write through Cache, Settings or another owner, call
 * CacheManager::flushAll, and then look at the store itself with LocalStore::load, so memory
 * cannot stand in for the disk. Disk refusals are produced on purpose to check what remains and
 * what is retried. The last tests fill the single old store and let Cache::init spread its values
 * over the entries.
 */
#include "game/cache/Cache.h"
#include "game/cache/ArrayCache.h"
#include "game/data/HeadsUps.h"
#include "game/data/Settings.h"
#include "game/data/UnsavedTurns.h"
#include "game/service/GameService.h"
#include "game/support/GameFixture.h"
#include "platform/amf/Codec.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Storage.h"
#include "support/FailingFiles.h"

#include <QFile>

namespace brivio {

namespace {

using runtime::LocalStore;
using Caching = GameFixture;

// The date decides merges and may be empty, in which case a dated record with the same id replaces
// this one.
Ref<LocalizedString> text(const QString& id, const QString& content, OptionalDate updatedAt)
{
    auto string = withId<LocalizedString>(id, updatedAt);
    string->content = content;
    return string;
}

/// Records are compared by what they hold.
QByteArray onDisk(const QString& store)
{
    return amf::encode(LocalStore::load(store).data());
}

// Goes through open where onDisk goes through load. The refusal test depends on that difference:
// the two may disagree after a refused write and must agree after a complete one.
QByteArray inMemory(const QString& store)
{
    return amf::encode(LocalStore::open(store).data());
}

// Replaces the whole content and flushes at once, so that a following Cache::init finds exactly
// these keys.
void writeOldStore(const amf::Map& values)
{
    auto store = LocalStore::load("brivioCache");
    store.data() = values;
    ASSERT_TRUE(store.flush());
}

TEST_F(Caching, OnlyWhatWasFlushedSurvivesTheProcess)
{
    inEarlierLaunch([this] {
        signIn(ann);
        Cache::headsUps.put({aHeadsUp("game", {ann, bob})});
        Settings::saveSetting(Settings::ENABLE_SOUNDS, false);
        CacheManager::flushAll();
        // Put after the flush, so it exists just in the memory of that launch and the get below
        // finds nothing.
        Cache::email.put("lost@example.com");
    });
    signIn(ann);
    EXPECT_EQ(Cache::headsUps.get().at(0)->getTurn(bob)->id, "game/bob");
    // The store carries the entry's name, while the key inside it also carries the player's id.
    // That is how several players share one store.
    EXPECT_TRUE(LocalStore::load("HeadsUpGames").data().contains("$HeadsUpGames_$PID$_ann"));
    // Sounds were saved as false. Notifications were not saved at all and read as true, so a
    // missing setting has to fall back to its default.
    EXPECT_TRUE(!Settings::soundsEnabled() && Settings::notificationsEnabled());
    EXPECT_FALSE(Cache::email.get());
}

TEST_F(Caching, EachPlayerHasAValueOfTheirOwn)
{
    // Nobody is signed in yet, and an entry kept per player refuses a put without one.
    EXPECT_EQ(errorOf([] { Cache::email.put("x"); }), "<CacheManager[Email]> : No current player !");
    for (const auto& player : {ann, bob})
        Cache::email.put(signIn(player)->id);
    // The loop left bob signed in, so this clears bob's value and ann's must remain.
    Cache::email.clear(true);
    EXPECT_FALSE(Cache::email.get());
    EXPECT_EQ(Cache::email.getFor("ann"), "ann");
    GameData::logout();
    // Without the argument the clear covers all players, which is why it works after the logout
    // and removes ann's value too.
    Cache::email.clear();
    EXPECT_FALSE(Cache::email.getFor("ann"));
    EXPECT_NE(errorOf([] { CacheManager("Entry_1"); }), "");
}

TEST_F(Caching, ANewVersionClearsOnlyTheVersionBoundEntries)
{
    signIn(ann);
    // Written for bob while ann is signed in: the clear on a new version must not stop at the
    // current player.
    Cache::bgCancels.putFor("bob", {true});
    Cache::themes.put({withId<Theme>("theme")});
    Cache::credentials.put(ann);
    Cache::headsUps.put({aHeadsUp("game", {ann})});
    CacheManager::flushAll();
    CacheManager::clearOnNewVersion();
    // The stores are read without another flushAll, so clearOnNewVersion has to reach the disk
    // itself.
    for (const auto& [name, size] :
         {std::pair{"RequestsBackgroundCancels", 0U}, {"Themes", 0U}, {"Credentials", 1U}, {"HeadsUpGames", 1U}})
        EXPECT_EQ(LocalStore::load(name).data().size(), size) << name;
}

TEST_F(Caching, ARefusedWriteIsTriedAgainAndAnUnchangedEntryIsNot)
{
    // A plain file placed where the folder should be keeps the folder from being created, so the
    // flush has to fail.
    QFile obstacle(runtime::Storage::folder());
    ASSERT_TRUE(obstacle.open(QFile::WriteOnly));
    Cache::launchCount.put(1);
    EXPECT_FALSE(Cache::launchCount.flush());
    obstacle.remove();
    // The failed flush must have left the entry marked as unwritten. Otherwise this call would
    // skip it and the removal below would find no file.
    CacheManager::flushAll();
    runtime::Storage::awaitSyncs();
    // With the file taken away by hand, a second write of the unchanged entry would bring it back
    // and the total size would not be 0.
    ASSERT_TRUE(QFile::remove(LocalStore::load("AnalyticsLaunchCount").path()));
    CacheManager::flushAll();
    EXPECT_EQ(CacheManager::getTotalSize(), 0);
}

TEST_F(Caching, EveryKindOfStoreThatTheDiskRefusesHoldsTheOldStateOrTheNewAndIsWrittenLater)
{
    signIn(ann);
    // What the owners of each kind of store write: backend data merged item by item, a player's records, the calls
    // that must reach the server, an unfinished turn, the last player signed in, the settings.
    const std::vector<std::pair<QStringList, std::function<void(int)>>> owners{
        {{"localizedStrings"},
         [](int round) {
             DatastoreEntitiesCache<LocalizedString>(Cache::localizedStrings)
                 .updateContent({text("s" + QString::number(round), "text", at(round))});
         }},
        {{"HeadsUpGames"},
         [this](int round) {
             HeadsUps::cache(aHeadsUp("g" + QString::number(round), {ann, bob}));
         }},
        {{"RequestsBackground", "RequestsBackgroundCancels"},
         [](int round) { GameService::jostleQuestion(round % 3 + 1); }},
        {{"Turns"},
         [this](int round) {
             UnsavedTurns::cache(aHeadsUp("t" + QString::number(round), {ann, bob})->turns.at(0));
         }},
        {{"Credentials"},
         [this](int round) {
             ann->coins = round;
             Cache::credentials.put(ann);
         }},
        {{"Settings"}, [](int round) { Settings::saveSetting(Settings::ENABLE_SOUNDS, round % 2 == 0); }},
    };
    for (const auto& [stores, write] : owners) {
        // Round 0 meets no refusal and gives every store a complete old state to fall back on.
        write(0);
        CacheManager::flushAll();
        int round = 1;
        // Round n refuses step n - 1, until a round ends before its step is reached. With six
        // steps, 0 to 5, rounds 1 to 6 are refused; round 7 counts 6 steps, 6 > 6 is false, and
        // the loop ends.
        for (bool isRefused = true; isRefused; ++round) {
            // Taken anew each round, because a refused round may have left either state on the
            // disk.
            std::map<QString, QByteArray> before;
            for (const QString& name : stores)
                before[name] = onDisk(name);
            test::FailingFiles files;
            files.refusedStep = round - 1;
            write(round);
            CacheManager::flushAll();
            // Steps may still be running in the background; the count and the files are final
            // after this wait.
            runtime::Storage::awaitSyncs();
            isRefused = files.steps > round - 1;
            for (const QString& name : stores) {
                const QByteArray found = onDisk(name);
                // A store written halfway would match neither side. Where an owner has two stores,
                // each is judged by itself.
                EXPECT_TRUE(found == before[name] || found == inMemory(name))
                    << name.toStdString() << " after a refusal at step " << round - 1;
            }
        }
        // The last round is followed by one more increment, so a value above 6 means that at least
        // steps 0 to 4 were refused.
        EXPECT_GT(round, 6) << "Every step of " << stores.join(", ").toStdString() << " has been refused once";
        // The last round was not refused, so whatever earlier rounds failed to write must have
        // reached the disk by now.
        for (const QString& name : stores)
            EXPECT_EQ(onDisk(name), inMemory(name)) << name.toStdString();
    }
}

TEST_F(Caching, AnEntityListKeepsTheLatestOfEachId)
{
    DatastoreEntitiesCache<LocalizedString> strings(Cache::localizedStrings);
    strings.updateContent({text("a", "old", at(0)), text("b", "old", at(0)), text("c", "old", {})});
    // Date 1 beats 0, so "a" is replaced; "b" has an equal date and stays old; "c" had no date and
    // gives way. "d" comes twice in one update, and its copy dated 2 stays although the older one
    // follows.
    strings.updateContent({text("a", "new", at(1)), text("b", "new", at(0)), text("c", "new", at(0)),
                           text("d", "new", at(2)), text("d", "old", at(1))});
    EXPECT_EQ(idsOf(strings.getContent()), "a b c d");
    EXPECT_EQ(idsOf(strings.findItemsWith(&LocalizedString::content, "new")), "a c d");
    EXPECT_EQ(Cache::localizedStrings.getValue().type(), amf::Value::Type::Array);
}

TEST_F(Caching, TheOldStoreMovesIntoTheEntries)
{
    const auto game = aHeadsUp("game", {ann, bob});
    game->matchScore = {2, 1};
    game->prevGame = aHeadsUp("earlier", {bob, ann});
    game->prevGame->hasBeenGivenUp = true;
    game->prevGame->loser = bob;
    const auto challenge = aChallenge("challenge", {ann, bob});
    play(*challenge, {9000, 5000});
    challenge->resultsSeenBy = {true};
    // The presence of "$Achievements", even as an empty list, is what lets the move take place.
    // The other keys cover the old spellings: plain, with a player's id after "$PID$", and with a
    // "Cache" prefix or suffix.
    writeOldStore({
        {"$Achievements", amf::Array()},
        {"$AppLastUpdatedAt", at(1)},
        {"$AppLastUpdatedAtWithPlayer_$PID$_ann", at(2)},
        {"$HeadsUpGames_$PID$_ann", amf::toValue(RefList<HeadsUpGame>{game})},
        {"$PlayerChallenges_$PID$_ann", amf::toValue(RefList<ChallengeGame>{challenge})},
        {"$Turns_$PID$_bob", amf::toValue(aHeadsUp("other", {bob})->turns)},
        {"CredentialsCache", amf::Map{{"player", ann}}},
        {"Cache_GameModesBtnClicks_ann", amf::Map{{"tab", true}}},
        {"forgotten", 1},
    });
    // Migrating in an earlier launch means the values checked below must have been flushed, not
    // just held in memory.
    inEarlierLaunch(Cache::init);
    // The old store is emptied completely, including "forgotten", which belongs to no entry.
    EXPECT_TRUE(LocalStore::load("brivioCache").data().empty());

    // A second init meets an empty old store and must leave the moved values alone.
    Cache::init();
    signIn(Cache::credentials.get());
    const auto migrated = Cache::headsUps.get().at(0);
    EXPECT_EQ(migrated->score, (std::vector{2, 1}));
    // The old pair of hasBeenGivenUp and loser becomes givenUpBy. The decoded player is another
    // object than bob, hence the comparison by equivalence.
    EXPECT_TRUE(bob->equivalent(migrated->prevGame->givenUpBy));
    EXPECT_EQ(Cache::playerChallenges.get().at(0)->earnedCoins, (std::vector{0, 20}));
    // One flag was stored for two players; the missing one is filled in as false.
    EXPECT_EQ(Cache::playerChallenges.get().at(0)->resultsSeenBy, (std::vector{true, false}));
    // This game had no matchScore, so its score becomes two zeros.
    EXPECT_EQ(std::dynamic_pointer_cast<HeadsUpTurn>(Cache::turns.getFor("bob").at(0))->game->score,
              (std::vector{0, 0}));
    // Both date keys begin alike. The one with a player's id must go to its own entry and not slip
    // in here.
    EXPECT_EQ(LocalStore::load("AppLastUpdatedAt").data(), (amf::Map{{"$AppLastUpdatedAt", at(1)}}));
    EXPECT_EQ(Cache::appLastUpdateWithPlayer.get(), at(2));
    EXPECT_TRUE(Cache::gameModesBtnClicks.get()["tab"]);
}

TEST_F(Caching, AnOldStoreWithoutAchievementsStaysWhereItIs)
{
    writeOldStore({{"$Country", "FR"}, {"Cache_LaunchCount_", 1}});
    Cache::init();
    // Nothing moves out, yet the key "Cache_LaunchCount_" is still renamed inside the old store.
    EXPECT_EQ(CacheManager::getOldSo().data(), (amf::Map{{"$Country", "FR"}, {"$AnalyticsLaunchCount", 1}}));
    EXPECT_FALSE(Cache::country.get());
}

} // namespace

} // namespace brivio
