/*
 * Plays the animations of the results one at a time over a hidden welcome screen, and checks when
 * each calls back and where its texts come to rest. A test adds a clip to the stage and hands it
 * with its expected length to playAndLook, which moves the clock in small steps and takes the
 * pictures; the texts are then looked up with boxOf. Texts are found by their content, so a clip
 * is disposed of before the next one is added and cannot be mistaken for it.
 */
#include "game/controls/achievement/AchievementCompletedMC.h"
#include "game/controls/results/FriendJostledMC.h"
#include "game/controls/results/MedalResultsMC.h"
#include "game/controls/results/RetryResultsMC.h"
#include "game/data/Achievements.h"
#include "game/localization/getLS.h"
#include "game/model/Achievement.h"
#include "game/screens/test/TestData.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/ui/Navigator.h"

namespace brivio {

namespace {

/// The full-screen animations of the results, over the welcome screen.
class ResultClips : public Journey {
protected:
    ResultClips()
    {
        launch();
        pilot.until(Screens::WELCOME_SCREEN);
        App::instance().activeScreen()->setVisible(false);
    }

    /// Plays a clip, with pictures at its start, middle and end, and gives the time its callback came.
    template<class Clip>
    std::optional<double> playAndLook(const Ptr<Clip>& clip, const QString& name, double length,
                                      void (Clip::*play)(std::function<void()>))
    {
        // Stays empty if the callback has not come by length + 0.3, which the tests assert on
        // before they read the time.
        std::optional<double> calledAt;
        // The callback reads this before the step it falls in is added: one that comes between
        // 0.39 and 0.40 is noted as 0.39. The tests' tolerance of 0.02 covers that.
        double elapsed = 0;
        ((*clip).*play)([&] { calledAt = elapsed; });
        shot(name + "-start");
        // For a length of 0.4 the stops are 0.2 and 0.7; the extra 0.3 lets a late callback still
        // be noted. The time runs on from the first stop to the second.
        for (const double until : {length / 2, length + 0.3}) {
            while (elapsed < until) {
                pilot.wait(0.01);
                elapsed += 0.01;
            }
            shot(name + (until < length ? "-middle" : "-end"));
        }
        return calledAt;
    }

    // Empty when the text is not found, so that a test can also check that something is absent.
    [[nodiscard]] std::optional<QRectF> boxOf(const QString& text)
    {
        const auto seen = pilot.find(text);
        return seen ? std::optional(seen->box) : std::nullopt;
    }

    display::Stage& stage = display::stage();
    /// A long name, so that the headlines reach their widest.
    const Ref<Player> player = testdata::madeUpPlayer("player", "Maximilienne-Éléonore");
    const Ref<Player> friendPlayer = testdata::madeUpPlayer("friend", "Jean-Christophe-Alexandre");
};

TEST_F(ResultClips, RetryAndMedalBurstOutAndCallBackOnceTheyAreInPlace)
{
    const auto retry = stage.add<RetryResultsMC>(stage.width(), stage.height());
    const auto retryDone = playAndLook(retry, "clip-retry", 0.4, &RetryResultsMC::play);
    ASSERT_TRUE(retryDone);
    EXPECT_NEAR(*retryDone, 0.4, 0.02);
    retry->dispose();

    for (const auto& [medals, text] :
         {std::pair{1, getLS("MEDAL_RESULTS_SINGLE")}, std::pair{3, getLS("MEDAL_RESULTS_PLURAL", 3)}}) {
        SCOPED_TRACE(medals);
        const auto medal = stage.add<MedalResultsMC>(stage.width(), stage.height(), medals - 1, medals);
        const auto medalDone = playAndLook(medal, QString("clip-medal-%1").arg(medals), 0.4, &MedalResultsMC::play);
        ASSERT_TRUE(medalDone);
        EXPECT_NEAR(*medalDone, 0.4, 0.02);
        // The line ends centred, its top 345 design pixels over the middle.
        const auto line = boxOf(text);
        ASSERT_TRUE(line);
        EXPECT_NEAR(line->center().x(), stage.width() / 2, 2);
        EXPECT_NEAR(line->top(), stage.height() / 2 - 345_dp, 2);
        medal->dispose();
    }
}

TEST_F(ResultClips, AnOvertakingPutsThePlayerAboveTheFriendAndTellsWhatWasWon)
{
    struct Case {
        bool isTournament;
        // Counted from zero: 0 is shown as #1 and 3 as #4. The tournament case has no place to
        // show and passes -1.
        int playerRank;
        QString headline;
        std::optional<QString> playerPlace;
        double callbackAt;
    };
    const std::vector<Case> cases{
        {true, -1, getLS("FRIEND_JOSTLED_TOURNAMENT"), std::nullopt, 0.8},
        {false, 0, getLS("FRIEND_JOSTLED_RANKINGS_GOLD", friendPlayer->name()), "#1", 1.4},
        {false, 2, getLS("FRIEND_JOSTLED_RANKINGS_BRONZE", friendPlayer->name()), "#3", 1.4},
        {false, 3, getLS("FRIEND_JOSTLED_RANKINGS"), "#4", 1.4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.headline.toStdString());
        // The friend stands right behind the player: a player at 2 puts the friend at 3.
        const int friendRank = test.isTournament ? -1 : test.playerRank + 1;
        const auto clip = stage.add<FriendJostledMC>(stage.width(), stage.height(), player, friendPlayer,
                                                     test.isTournament, test.playerRank, friendRank);
        // Absent before the clip plays, so that finding it afterwards proves that the animation
        // brought it in.
        EXPECT_FALSE(boxOf(test.headline));
        const auto done = playAndLook(clip, QString("clip-jostled-%1").arg(test.playerRank), test.callbackAt,
                                      &FriendJostledMC::jostle);
        ASSERT_TRUE(done);
        EXPECT_NEAR(*done, test.callbackAt, 0.02);

        const auto headline = boxOf(test.headline);
        ASSERT_TRUE(headline);
        EXPECT_LE(headline->width(), stage.width() - 30_dp + 1);
        const auto jostler = boxOf(player->name());
        const auto overtaken = boxOf(friendPlayer->name());
        ASSERT_TRUE(jostler && overtaken);
        EXPECT_NEAR(jostler->center().x(), stage.width() / 2, 2);
        EXPECT_LT(jostler->bottom(), overtaken->top());
        if (test.playerPlace) {
            const auto place = boxOf(*test.playerPlace);
            ASSERT_TRUE(place);
            EXPECT_GT(place->left(), stage.width() / 2 + 50_dp); // out from behind the avatar
        } else {
            EXPECT_FALSE(boxOf("#1"));
        }
        clip->dispose();
    }
}

TEST_F(ResultClips, AnAchievementIconGrowsUnderItsNameWhateverItsPicturesAre)
{
    const RefList<Achievement> all = Achievements::achievements();
    ASSERT_FALSE(all.empty());
    // Dereferencing the result needs at least one entry, hence the assertion above. Of equally
    // long names the first is taken.
    auto longest = *std::ranges::max_element(all, {}, [](const auto& each) { return each->name.size(); });
    // A copy, since a new picto on the shared entry would change the game's own list for whatever
    // reads it next. The name stays the same, so both clips must show the same title.
    auto unknown = amf::shallowCopy(longest);
    unknown->picto = "NoSuchPicto";
    for (const auto& achievement : {longest, unknown}) {
        const auto clip = stage.add<AchievementCompletedMC>(stage.width(), stage.height(), *achievement);
        const auto done =
            playAndLook(clip, "clip-achievement-" + achievement->picto, 0.4, &AchievementCompletedMC::play);
        ASSERT_TRUE(done);
        EXPECT_NEAR(*done, 0.4, 0.02);
        const auto title = boxOf(achievement->name);
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->top(), 50_dp, 2);
        clip->dispose();
    }
}

} // namespace

} // namespace brivio
