/*
 * Checks what a player can share after a game, namely the text and the picture of a result, and
 * the callout that promises coins for sharing. Text and pictures are made from finished games
 * built by aFinishedGame(), where the first time is Ann's and the second Bob's. The callout tests
 * move the clock and follow one promise from being shown, through the pause before the next, to
 * being paid or withdrawn.
 */
#include "game/controls/social/Share.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/social/share/ShareResultContent.h"
#include "game/controls/social/share/ShareResultImageComposer.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/Tournaments.h"
#include "game/localization/LocaleManager.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/Locale.h"
#include "game/model/StatCriteria.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"
#include "game/support/GameFixture.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Callout.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

using testing::Optional;

class Sharing : public SignedInFixture {
protected:
    Sharing()
    {
        display::stage().start();
        configure("SHARE_POPUP_MIN_DELAY", 3600);
        configure("SHARE_POPUP_COINS_REWARD", 15);
        configure("APP_URL", "http://localhost");
        Cache::locale.put(make<Locale>("UK", "en", "GB"));
        // The manager starts with empty arguments, and the tests then see message keys such as
        // SHARE_RESULT_WON_2.2 in place of texts.
        LocaleManager::init({}, {});
    }

    /// Ann against Bob, with these turn lengths in milliseconds.
    [[nodiscard]] Ref<HeadsUpGame> aFinishedGame(const std::vector<int>& times)
    {
        const auto game = aHeadsUp("game", {ann, bob});
        game->theme = withId<Theme>("theme");
        game->theme->name = "Music";
        game->theme->category = withId<Category>("lost");
        game->theme->category->isKey = true;
        play(*game, times);
        return game;
    }

    /// Into the folder of BRIVIO_SHOTS, when one is named, to be looked at.
    static void keep(const QImage& picture, const QString& name)
    {
        // Without the variable nothing is written, so an ordinary run leaves no files. The result
        // of save() is ignored, so a folder that cannot be written to does not fail a test.
        if (const QString folder = qEnvironmentVariable("BRIVIO_SHOTS"); !folder.isEmpty())
            picture.save(folder + '/' + name + ".png");
    }

    // Sets the count of played turns to 1 directly, without a turn event. The callout tests call
    // it before they show or ask for a callout.
    static void havePlayedATurn()
    {
        AchievementsProgress::getOrCreatePlayerStatCriteriaProgress(StatCriteria::PLAY_TURNS)->progress = 1;
    }

    // Shows the callout on a new button, which both promises the coins and starts the pause until
    // the next callout.
    static void promiseCoins()
    {
        const auto button = display::stage().add<ui::Button>("Share");
        Share::shareResultScreenCallout(button);
    }
};

TEST_F(Sharing, AResultsTextSaysWhetherThePlayerWonLostOrRanOutOfTime)
{
    struct Case {
        std::vector<int> times;
        const char* text;
    };
    // The shorter time wins: Ann's 5 seconds beat Bob's 9, and the swapped times make her lose.
    // When both time out, neither of those texts applies and a third is used.
    for (const Case& each : std::vector<Case>{{{5'000, 9'000}, "SHARE_RESULT_WON_2.2"},
                                              {{9'000, 5'000}, "SHARE_RESULT_LOST_2.2"},
                                              {{TIMED_OUT, TIMED_OUT}, "SHARE_RESULT_TIMEOUT_2.2"}}) {
        TwoPlayersShareResultContent content(aFinishedGame(each.times), ann);
        content.loadOpponentFBProfileIfAny();
        EXPECT_EQ(content.getMessageToDisplay(), each.text);
        EXPECT_EQ(content.opponentNameToUseInMessage(), bob->name());
    }
    // The base class has no text of its own, and its error must come even when there is no game.
    EXPECT_EQ(errorOf([] { std::ignore = ShareResultContent(nullptr).getMessageToDisplay(); }),
              "Override in subclasses !");
}

TEST_F(Sharing, ATurnBeatenBeforeItEndedHasNoTimeOnThePicture)
{
    const auto beaten = aFinishedGame({5'000, 9'000});
    // The first argument is the turn to show, the second the one it is compared with. Ann's 5,000
    // ms beat 9,000 ms and show as 5.0 seconds; with the arguments swapped, Bob's slower turn
    // shows no time.
    EXPECT_THAT(ShareResultImageComposer::displayTime(beaten->turns[0], beaten->turns[1]), Optional(5.0));
    EXPECT_EQ(ShareResultImageComposer::displayTime(beaten->turns[1], beaten->turns[0]), std::nullopt);

    const auto faster = aFinishedGame({9'000, 5'000});
    EXPECT_THAT(ShareResultImageComposer::displayTime(faster->turns[1], faster->turns[0]), Optional(5.0));
    // A turn that timed out beats nobody, so the 7 seconds played against it are shown.
    const auto late = aFinishedGame({TIMED_OUT, 7'000});
    EXPECT_THAT(ShareResultImageComposer::displayTime(late->turns[1], late->turns[0]), Optional(7.0));
    EXPECT_EQ(ShareResultImageComposer::displayTime(nullptr, late->turns[0]), std::nullopt);
}

TEST_F(Sharing, ThePictureCopesWithAnUnknownCategoryAndStrangeAvatars)
{
    const auto game = aFinishedGame({5'000, 9'000});
    // Both values are far outside any sensible range and must not stop the drawing. The game
    // refers to these same player objects, so changing them after it was built still affects the
    // picture.
    ann->avatar.hair = 9999;
    bob->avatar.eyes = -4;
    const QImage picture = ShareResultImageComposer::getBitmapData(game);
    keep(picture, "share-two-players");
    EXPECT_EQ(picture.size(), QSize(880, 440));
    EXPECT_FALSE(picture.hasAlphaChannel());
    // Drawing must leave the game as it was, with the category it could not find still in place.
    EXPECT_EQ(game->theme->category->id, "lost");
}

TEST_F(Sharing, ATournamentPictureCentresTheFewPlayersThereAre)
{
    Tournaments::updateWeek(aWeek());
    const auto round = aTournament({ann, bob}, step(0, 0, 0));
    play(*round, {4'000, 8'000});
    const QImage two = ShareResultImageComposer::getBitmapData(round);
    keep(two, "share-tournament-two");
    EXPECT_EQ(two.size(), QSize(880, 440));
    // Four players, one of them timed out, are drawn just to show that it works and to be looked
    // at; the size is asserted for two players above.
    const auto four = aTournament({ann, bob, aPlayer("cleo"), aPlayer("dan")}, step(0, 0, 0));
    play(*four, {4'000, 8'000, TIMED_OUT, 6'000});
    keep(ShareResultImageComposer::getBitmapData(four), "share-tournament-four");
    // A null game matches none of the handled types and ends in the same error as an unknown one.
    EXPECT_EQ(errorOf([] { std::ignore = ShareResultImageComposer::getBitmapData(nullptr); }), "Unhandled game type !");
}

TEST_F(Sharing, ThePromisedCoinsArePaidOnceAndNotTooOften)
{
    havePlayedATurn();
    EXPECT_TRUE(Share::canShowCallout()) << "Never shown counts from the epoch";
    promiseCoins();
    EXPECT_FALSE(Share::canShowCallout());
    // The delay is set in seconds and the clock moves in milliseconds, so this is exactly 3600
    // seconds. The pause ends when more than that has passed, hence the extra second below.
    wait(3'600'000);
    EXPECT_FALSE(Share::canShowCallout()) << "Exactly the delay is not enough";
    wait(1'000);
    EXPECT_TRUE(Share::canShowCallout());

    const int coins = GameData::player->coins;
    // The first call uses up the promise, so two calls add 15 coins and not 30.
    Share::onShare();
    Share::onShare();
    EXPECT_EQ(GameData::player->coins, coins + 15);
    EXPECT_EQ(prompt(), "SHARE_RESULT_REWARD");
    EXPECT_EQ(backend.sent(), "giveRewardForSharingApp");
}

TEST_F(Sharing, NoPromiseCoversAPopUpThatIsOpenOverTheButton)
{
    havePlayedATurn();
    const auto button = display::stage().add<ui::Button>("Share");
    // This open callout hangs on the very button that the promise would be attached to.
    const auto networks = ui::Callout::show(display::stage().add<ui::Button>("Twitter"), button);
    Share::shareResultScreenCallout(button);
    EXPECT_EQ(ui::PopUps::all().size(), 1U) << "The networks' buttons stay on top, to be touched";
    EXPECT_TRUE(Share::canShowCallout()) << "Nothing was shown, so the pause does not start";
    Share::onShare();
    EXPECT_EQ(backend.sent(), "") << "Nor was anything promised";

    networks->close();
    Share::shareResultScreenCallout(button);
    EXPECT_EQ(ui::PopUps::all().size(), 1U);
    // The count is 1 both before and after, so this comparison is what proves that the new callout
    // has taken the place of the old one.
    EXPECT_NE(ui::PopUps::all().front(), networks);
    EXPECT_FALSE(Share::canShowCallout());
}

TEST_F(Sharing, ANewResultButtonWithdrawsThePromise)
{
    havePlayedATurn();
    promiseCoins();
    Share::closeShareResultScreenCallout();
    // The button itself is not needed. Once the callout is closed and a new result button is
    // built, sharing no longer pays for the earlier promise.
    std::ignore = Share::getShareResultButton(aFinishedGame({5'000, 9'000}));
    const int coins = GameData::player->coins;
    Share::onShare();
    EXPECT_EQ(GameData::player->coins, coins);
    EXPECT_EQ(backend.sent(), "");
}

} // namespace

} // namespace brivio
