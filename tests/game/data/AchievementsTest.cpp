/*
 * Follows achievements from the merging of their definitions, through the counters that games and
 * events raise, to the unlocks waiting to be celebrated and the progress sent to the game service.
 * Tests act through AchievementsProgress, GameData or application events, and read the outcome
 * from Achievements. The criteria differ in how they count: some add up, some keep a best value,
 * some count distinct things, and a streak can fall back to nothing.
 */
#include "game/data/Achievements.h"
#include "game/cache/Cache.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/Themes.h"
#include "game/data/Tournaments.h"
#include "game/gamecenter/GameCenterHandler.h"
#include "game/support/GameFixture.h"
#include "platform/kits/GameCenter.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using testing::Pair;

// Turns counters and pending unlocks into one line of text, so that an expectation covers order
// and absence as well as values.
class Achieving : public SignedInFixture {
protected:
    /// The counters that hold a value, such as "PLAY_TURNS=1".
    static QString counted()
    {
        QStringList counters;
        // The extra value follows the criteria directly, so a win in the category "/sport" reads
        // "WIN_CATEGORY/sport=1".
        for (const auto& counter : Achievements::playerAchievementsProgress()) {
            if (counter->progress > 0)
                counters << runtime::format("{0}{1}={2}", counter->criteria, counter->miscValue, counter->progress);
        }
        return counters.join(' ');
    }

    // Empties the queue as it reads: the loop ends because each call takes the next pending unlock
    // away. Count the pending ones before calling this.
    static QString celebrated()
    {
        QStringList ids;
        while (const auto next = Achievements::getNextPending())
            ids << next->achievement->id;
        return ids.join(' ');
    }

    // The game has to be played first, because the counters are worked out from its finished
    // turns.
    void finish(const Ref<Game>& game, const std::vector<int>& times)
    {
        play(*game, times);
        AchievementsProgress::finishedGame(game);
    }
};

TEST_F(Achieving, AMergeBringsEveryStoredCopyUpToDate)
{
    const auto definition = [this](int hour) {
        auto made = withId<Achievement>("first-win");
        // One hour is 3'600'000 ms; the printing below divides by the same number to get the hour
        // back.
        made->updatedAt = at(hour * 3'600'000);
        return made;
    };
    // The same id is stored twice on purpose, with different dates.
    Cache::achievements.put({definition(2), withId<Achievement>("other"), definition(1)});
    Achievements::updateAchievements({definition(1), withId<Achievement>("new")});
    QStringList ids;
    for (const auto& each : Achievements::achievements())
        ids << runtime::format("{0}@{1}", each->id,
                               each->updatedAt ? (*each->updatedAt - at(0)).count() / 3'600'000 : -1);
    // The copy dated 2 withstands the update dated 1, the undated record prints -1, and the
    // unknown one is added at the end.
    EXPECT_EQ(ids.join(' '), "first-win@2 other@-1 first-win@1 new@-1");
    const auto newer = definition(3);
    Achievements::updateAchievements({newer});
    // A newer definition takes the place of both copies, and the records between them keep their
    // positions.
    EXPECT_THAT(Achievements::achievements(), ElementsAre(newer, testing::_, newer, testing::_));

    const auto own = make<PlayerAchievement>(newer);
    Cache::playerAchievements.put({make<PlayerAchievement>(definition(1)), make<PlayerAchievement>(definition(2))});
    Achievements::updatePlayerAchievements({own});
    EXPECT_THAT(Achievements::playerAchievements(), ElementsAre(own, own));

    const auto counter = make<PlayerStatCriteriaProgress>("PLAY_TURNS", "", 1);
    Cache::playerAchievementsProgress.put({make<PlayerStatCriteriaProgress>("PLAY_TURNS", "", 7),
                                           make<PlayerStatCriteriaProgress>("WIN_GAMES", "", 2),
                                           make<PlayerStatCriteriaProgress>("PLAY_TURNS", "", 9)});
    Achievements::updatePlayerAchievementsProgress({counter});
    // Counters carry no date to compare, so the incoming 1 replaces both 7 and 9 although it is
    // lower.
    EXPECT_EQ(counted(), "PLAY_TURNS=1 WIN_GAMES=2 PLAY_TURNS=1");
}

TEST_F(Achieving, ReadingAnEmptyListStoresIt)
{
    std::vector<CacheManager*> entries{&Cache::achievements, &Cache::playerAchievements,
                                       &Cache::playerAchievementsProgress, &Cache::playerPendingAchievements};
    // After this the entries hold no value at all, which differs from holding an empty list.
    for (CacheManager* entry : entries)
        entry->clear();
    EXPECT_TRUE(Achievements::achievements().empty());
    EXPECT_TRUE(Achievements::playerAchievements().empty());
    EXPECT_TRUE(Achievements::playerAchievementsProgress().empty());
    // Counting the pending unlocks is the read that has to store the fourth list.
    EXPECT_EQ(Achievements::getPendingAchievementsCount(), 0);
    for (const CacheManager* entry : entries)
        EXPECT_TRUE(entry->hasValue()) << entry->toString().toStdString();
}

TEST_F(Achieving, TurnsAreCounted)
{
    for (const int time : {7000, 9000, TIMED_OUT}) {
        // Ann comes first in the challenge just once, with 7000. That gives one challenge created
        // and two picked up.
        const auto challenge = time == 7000 ? aChallenge("c", {ann, bob}) : aChallenge("c", {bob, ann});
        play(*challenge, {time, time});
        challenge->getTurn(ann)->answerTypes[0] = "W";
        AchievementsProgress::finishedTurn(challenge->getTurn(ann), "theme");
    }
    // The same theme three times counts as one different theme. The fastest turn stays at 7000:
    // neither 9000 nor the timeout may replace it.
    EXPECT_EQ(counted(),
              "PLAY_TURNS=3 PLAY_CHALLENGES=3 CREATE_CHALLENGES=1 CORRECT_ANSWERS_PERCENTAGE=50 "
              "PLAY_WITH_DIFFERENT_THEMES=1 FINISH_TURN_FAST=7000 PICKUP_CHALLENGES=2");
}

TEST_F(Achieving, GamesAreCountedAndATournamentEndsTheStreak)
{
    Tournaments::updateWeek(aWeek());
    for (int round = 0; round < 2; ++round) {
        const auto game = aHeadsUp("h", {ann, bob});
        // The theme is built anew for each game, but the category id is the same, so both wins go
        // to one counter.
        game->theme = make<Theme>(withId<Category>("/sport"));
        finish(game, {1000, 2000});
    }
    // Two games against bob still count as one different player.
    EXPECT_EQ(counted(), "PLAY_WITH_DIFFERENT_PLAYERS=1 PLAY_GAMES=2 WIN_HEADSUP=2 WIN_CATEGORY/sport=2 WIN_STREAK=2");

    finish(aTournament({ann}, step(0, 1, 1)), {1000});
    finish(aTournament({ann}, step(2, 1, 1)), {1000});
    // WIN_STREAK used to stand after WIN_CATEGORY/sport. It is missing now because it fell to 0
    // and counted skips such counters.
    EXPECT_TRUE(counted().endsWith("WIN_CATEGORY/sport=2 PLAY_TOURNAMENTS=2 WIN_TOURNAMENT_MEDALS2=1"));
}

TEST_F(Achieving, UnlocksAreCelebratedOnceByRankExceptTheTutorials)
{
    // The last number is the rank that orders the celebrations; the tutorial has none.
    Achievements::updateAchievements(
        {anAchievement("rich", "EARN_COINS", 50, 5), anAchievement("tutorial", "FINISH_TUTORIAL", 1),
         anAchievement("collector", "COMPLETE_ACHIEVEMENTS", 2, 2), anAchievement("host", "INVITE_FRIENDS", 3, 3)});
    EXPECT_TRUE(AchievementsProgress::finishedTutorial());
    EXPECT_FALSE(AchievementsProgress::finishedTutorial());
    GameData::addCoins(50);
    // The goal of 50 was reached by the first call. This one must not queue the same unlock again.
    GameData::addCoins(50);
    App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {{"1", "2"}, "Nudge"});
    // Friend 2 was already invited, and the next event is of another kind, so the count stays at
    // two different friends out of three.
    App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {{"2"}, "Nudge"});
    App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {{"9"}, "Tickets sent"});
    // These are rich and collector, the latter unlocked by the tutorial and rich together. The
    // tutorial itself is not queued.
    EXPECT_EQ(Achievements::getPendingAchievementsCount(), 2);
    App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {{"3"}, "Nudge"});

    EXPECT_EQ(celebrated(), "collector host rich");
    EXPECT_EQ(Achievements::playerAchievements().size(), 4U);
    // The tutorial, rich and host count; collector, which is about completed achievements, does
    // not count itself.
    EXPECT_EQ(AchievementsProgress::getPlayerProgress(StatCriteria::COMPLETE_ACHIEVEMENTS), 3);
}

TEST_F(Achieving, ProgressReachesTheGameServiceOnceItKnowsThePlayer)
{
    useDevice(runtime::DeviceKind::Ios);
    Achievements::updateAchievements({anAchievement("far", "EARN_COINS", 50), anAchievement("near", "EARN_COINS", 20),
                                      anAchievement("fast", "FINISH_TURN_FAST", 1000)});
    GameCenterHandler::init();
    GameData::addCoins(10);
    // The game service has not yet recognised the player, so the first 10 coins are not reported.
    EXPECT_TRUE(kits::GameCenter::instance().reported().empty());

    // Lets the pending sign-in answer arrive, after which progress can be sent.
    wait(0);
    GameData::addCoins(20);
    const auto game = aHeadsUp("h", {ann});
    play(*game, {5000});
    AchievementsProgress::finishedTurn(game->turns[0], "");
    // The coins add up to 30: 30 of 50 is 0.6, and 30 of 20 is capped at 1. A turn of 5000 misses
    // the goal of 1000, and no partial progress is sent for it.
    EXPECT_THAT(kits::GameCenter::instance().reported(), ElementsAre(Pair("far", 0.6), Pair("near", 1)));
}

TEST_F(Achieving, TheFavouriteThemesAreTheKnownOnesAmongTheTopThree)
{
    for (const auto& [id, count] : {std::pair{"a", 1}, {"b", 5}, {"gone", 4}, {"c", 9}}) {
        const auto theme = withId<Theme>(id);
        // An inactive theme is not taken in by the update, so its counter points to a theme that
        // cannot be found.
        theme->active = theme->id != "gone";
        Themes::update({theme});
        Achievements::cacheProgress(make<PlayerStatCriteriaProgress>("CHOOSE_THEME_TO_PLAY", id, count));
    }
    // The top three counts are c 9, b 5 and gone 4. Dropping the unknown one does not let "a" move
    // up.
    EXPECT_EQ(idsOf(AchievementsProgress::getFavouriteThemes()), "c b");
}

} // namespace

} // namespace brivio
