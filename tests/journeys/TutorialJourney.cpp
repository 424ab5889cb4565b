/*
 * Plays the tutorial through its screens as a player would, from the first hint to the welcome or
 * home screen, and tests the offer-wall hint and the highlight overlays that such guidance is
 * built from. TutorialRun holds the script in three stages, each of which ends by waiting for the
 * screen on which the next begins, so they must run in order. The offer-wall tests start their
 * hint at home and follow two results, a callback counter and a stored flag, through the various
 * ways of leaving it. The overlay tests use a test screen's routines and measure bands, windows
 * and arrows on the stage.
 */
#include "game/AppParams.h"
#include "game/Design.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/player/TicketsCountDown.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "game/controls/playscreen/QuestionDisplayer.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/store/StorePanelPopUp.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/tutorial/HighlightOverlay.h"
#include "game/localization/getLS.h"
#include "game/model/AvatarLook.h"
#include "game/model/TwoPlayersGame.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/test/TestScreen.h"
#include "game/screens/tutorial/OfferwallTutorial.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Journey.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopUps.h"
#include "platform/ui/TextInput.h"

#include <numbers>
#include <set>

namespace brivio {

namespace {

using testing::Contains;
using testing::Not;

/// Whatever dims the stage, and the arrows.
int highlightsShown()
{
    return static_cast<int>(std::ranges::count_if(ui::PopUps::all(), [](const ui::ObjectPtr& popUp) {
        return std::dynamic_pointer_cast<HighlightOverlay>(popUp) != nullptr;
    }));
}

// Counts the visible text fields, which is how the registration test learns which form it has been
// given.
int textInputs()
{
    return static_cast<int>(std::ranges::count_if(pilot::visibleControls(), [](const pilot::Seen& seen) {
        return std::dynamic_pointer_cast<ui::TextInput>(seen.control) != nullptr;
    }));
}

class TutorialRun : public Journey {
protected:
    /// Each step waits for its own hint, so that no tap lands in the pause between two steps.
    void playHeadsUp()
    {
        pilot.until(Screens::TUTORIAL_HEADS_UP_SCREEN);
        pilot.until("TUTO_HEADSUP_PLAY_HINT_1");
        shot("tutorial-welcome");
        pilot.tap("TUTO_HEADSUP_PLAY_HINT_1_BTN");
        pilot.until("TUTO_HEADSUP_PLAY_HINT_2");
        shot("tutorial-race");
        pilot.tap("STD_OK");
        pilot.until("TUTO_HEADSUP_PLAY_HINT_3");
        shot("tutorial-difficulty");
        pilot.tap("TUTO_QUESTION_1_ANSWER_1");
        pilot.until("TUTO_HEADSUP_PLAY_HINT_4");
        shot("tutorial-joker");
        // The player's coins are kept on both sides of the tap for the tests to compare. The
        // second reading follows without a wait, so the joker has to be paid for within the tap
        // itself.
        coinsBeforeJoker = GameData::requirePlayer().coins;
        pilot.tap("STD_JOKER");
        coinsAfterJoker = GameData::requirePlayer().coins;
        // This hint has the turn's length filled in, so the bare key would not match the text on
        // the screen.
        pilot.until(getLS("TUTO_HEADSUP_PLAY_HINT_5", Config::getInt(Turn::MAX_TURN_TIME)));
        shot("tutorial-clock");
        pilot.tap("STD_OK");
        // The last question comes without a hint to wait for, hence a fixed pause.
        pilot.wait(0.5);
        shot("tutorial-last-answer");
        pilot.tap("TUTO_QUESTION_3_ANSWER_1");
        pilot.until(Screens::TUTORIAL_HEADS_UP_RESULTS_SCREEN);
    }

    void playResults()
    {
        // The hint names both rewards from the configuration, so the text is built with the same
        // two values.
        pilot.until(getLS("TUTO_HEADSUP_RESULT_HINT", Config::getInt("HEADSUP_COINS_FOR_WINNER"),
                          Config::getInt("HEADSUP_COINS_FOR_LOSER")));
        shot("tutorial-results");
        pilot.tap("STD_OK");
        pilot.until(Screens::TUTORIAL_HOME_SCREEN);
    }

    void tourHome()
    {
        for (const char* hint :
             {"TUTO_HOME_HINT_1", "TUTO_HOME_HINT_2", "TUTO_HOME_HINT_3", "TUTO_HOME_HINT_4", "TUTO_HOME_HINT_5"}) {
            pilot.until(hint);
            pilot.wait(0.5);
            // The last character of the key numbers the picture: TUTO_HOME_HINT_3 gives
            // tutorial-home-3.
            shot(QString("tutorial-home-%1").arg(QString(hint).right(1)));
            pilot.tap("STD_OK");
        }
        pilot.until("TUTO_HOME_HINT_6");
        EXPECT_TRUE(pilot.sees("#1")) << "The avatar that the hint points at shows a rank";
        shot("tutorial-home-6");
        // The last hint has a button of its own instead of the OK button, and tapping it ends the
        // tutorial.
        pilot.tap("TUTO_HOME_HINT_6_BTN");
    }

    void playThrough()
    {
        playHeadsUp();
        playResults();
        tourHome();
    }

    // Both are 0 until playHeadsUp has reached the joker.
    int coinsBeforeJoker = 0;
    int coinsAfterJoker = 0;
};

class FirstLaunch : public TutorialRun, public testing::WithParamInterface<QString> {
protected:
    // Set in the constructor, so that the language is in place before a test launches the app.
    FirstLaunch() { runtime::Device::current().languages = {GetParam()}; }
};

// The whole way of a new player: the tutorial with the made-up player, the welcome screen without
// a player, then the registration. The backend hears of the finished tutorial only once there is
// an account to credit.
TEST_P(FirstLaunch, PlaysTheTutorialAndRegistersUpToTheHomeScreen)
{
    launchAsIs();
    playHeadsUp();
    EXPECT_EQ(GameData::player->id, "TutorialPlayer");
    EXPECT_EQ(coinsBeforeJoker, 100);
    // The joker falls on the second question, which has difficulty 3.
    EXPECT_EQ(coinsAfterJoker, 100 - GameData::getJostleQuestionPrice(3));
    playResults();
    EXPECT_EQ(GameData::player->coins, coinsAfterJoker + 20);
    tourHome();

    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_FALSE(GameData::player);
    EXPECT_TRUE(Tutorial::anonymousTutorialFinished);
    // Taking the calls also empties the list, so the check at the end of the test sees only what
    // was sent from here on.
    const QStringList sent = takeMethods();
    EXPECT_THAT(sent, Not(Contains("AppService/finishedTutorial")));

    pilot.tap("WELCOME_REGISTER");
    pilot.until(Screens::SUBSCRIBE_SCREEN);
    pilot.wait(1);
    pilot.tap("REGISTER_PROMPT_USERNAME");
    // The form has the fields of the installation's sign-up test group, which the first launch has drawn.
    const QStringList answers{"Ann", "lemon tart", "ann@example.org"};
    // The number of fields is counted on the form itself. The answers stand in the order of the
    // fields, and a shorter form leaves the last ones unused; a form with more than three fields
    // would need more answers here.
    for (int field = 0; field < textInputs(); ++field) {
        // The first field has the focus from the tap above; Enter moves on to the next.
        if (field > 0)
            pilot.key(display::Key::Enter);
        pilot.type(answers.at(field));
    }
    pilot.tap("REGISTER_BTN");
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(2);
    EXPECT_EQ(GameData::player->uniqueUsername, "Ann");
    // The tutorial played before signing up counts for the new account.
    EXPECT_FALSE(Tutorial::anonymousTutorialFinished);
    EXPECT_THAT(takeMethods(), Contains("AppService/finishedTutorial"));
}

TEST_P(FirstLaunch, SpeaksThePlayersLanguage)
{
    launchAsIs();
    pilot.until("TUTO_HEADSUP_PLAY_HINT_1");
    // Written out in full, because looking a text up by its key succeeds in either language and
    // would not show which one is in use.
    const QString welcome = GetParam() == "fr" ? "Bienvenue sur Brivio !" : "Welcome to Brivio!";
    EXPECT_TRUE(pilot.sees(welcome));
    // The game's own fixed names stay as they are in every language.
    EXPECT_EQ(GameData::player->uniqueUsername, "Moi");
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstLaunch, testing::Values("en", "fr"));

TEST_F(TutorialRun, OnlyTheScriptedControlAnswers)
{
    launchAsIs();
    pilot.until("TUTO_HEADSUP_PLAY_HINT_1");
    pilot.tap("TUTO_HEADSUP_PLAY_HINT_1_BTN");
    pilot.tap("STD_OK");
    pilot.until("TUTO_HEADSUP_PLAY_HINT_3");
    // The other answers and the joker lie under the dark band.
    for (const QString& other : {QString("TUTO_QUESTION_1_ANSWER_2"), QString("TUTO_QUESTION_1_ANSWER_3")}) {
        // The controls can be seen but not touched. The tap goes to the point where each lies, as
        // a finger would, instead of to the control.
        const auto seen = pilot.find(other);
        ASSERT_TRUE(seen);
        EXPECT_FALSE(seen->canBeTouched()) << other.toStdString();
        pilot.tap(seen->box.center());
    }
    // Leaves time for a wrongly accepted tap to bring up the next step before the hint is checked
    // again.
    pilot.wait(2);
    EXPECT_TRUE(pilot.sees("TUTO_HEADSUP_PLAY_HINT_3"));

    pilot.tap("TUTO_QUESTION_1_ANSWER_1");
    pilot.until("TUTO_HEADSUP_PLAY_HINT_4");
    for (const char* answer : {"TUTO_QUESTION_2_ANSWER_1", "TUTO_QUESTION_2_ANSWER_2"}) {
        const auto seen = pilot.find(answer);
        ASSERT_TRUE(seen);
        pilot.tap(seen->box.center());
    }
    pilot.wait(2);
    EXPECT_TRUE(pilot.sees("TUTO_HEADSUP_PLAY_HINT_4"));
    // At this step the joker is the scripted control, so neither answer may count and nothing may
    // have been paid.
    EXPECT_EQ(GameData::player->coins, 100);
}

TEST_F(TutorialRun, TheTurnSummaryReplaysTheFinishedGame)
{
    launchAsIs();
    playHeadsUp();
    // The results screen carries the game that was just played. The cast to a reference throws if
    // another screen is active.
    const Ref<Game> game = dynamic_cast<GameInputs&>(*App::instance().activeScreen()).game;
    ASSERT_TRUE(game->isFinished());
    EXPECT_TRUE(std::dynamic_pointer_cast<TwoPlayersGame>(game)->winner->equivalent(GameData::player));

    // No flow shows it, so it is shown here as its registration allows.
    App::instance().getScreen(Screens::TUTORIAL_HEADS_UP_TURN_SUMMARY_SCREEN).properties = [game](ui::Control& screen) {
        // The inputs are filled in through the registration, so this has to be set before the
        // screen is shown. The game is captured by value, which keeps it alive for as long as the
        // registration holds the function.
        dynamic_cast<GameInputs&>(screen).game = game;
    };
    App::instance().showScreen(Screens::TUTORIAL_HEADS_UP_TURN_SUMMARY_SCREEN);
    // Gives the replay time to run before its picture is taken and OK is tapped.
    pilot.wait(8);
    shot("tutorial-turn-summary");
    EXPECT_TRUE(pilot.sees(GameData::player->uniqueUsername));
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_EQ(App::instance().activeScreenID(), Screens::TUTORIAL_HEADS_UP_TURN_SUMMARY_SCREEN)
        << "A screen that the flow does not show moves the flow nowhere";
}

TEST_F(TutorialRun, NamesShowAsTheyAreWrittenInTheChallengeRow)
{
    // The texts are edited before the launch, so that the app starts with them. Tags and
    // ampersands in a name have to appear as typed and must not be taken for markup.
    local.edit("texts/tutorial.txt", "^TUTO_OPPONENT_NAME .*", "TUTO_OPPONENT_NAME | <b>Lu&cy</b> | <b>Lu&cy</b>");
    local.edit("texts/tutorial.txt", "^TUTO_CHALLENGE_THEME .*",
               "TUTO_CHALLENGE_THEME | Space & <i>Time</i> | Space & <i>Time</i>");
    launchAsIs();
    playHeadsUp();
    playResults();
    // Closes the first hint of the home tour; the challenge row is checked under the second.
    pilot.tap("STD_OK");
    pilot.until("TUTO_HOME_HINT_2");
    EXPECT_TRUE(pilot.sees("<b>Lu&cy</b>"));
    EXPECT_TRUE(pilot.sees("Space & <i>Time</i>"));
}

class TutorialOnScreen : public TutorialRun, public testing::WithParamInterface<QSize> {
protected:
    // The size is chosen before the launch, so that the whole layout is made for it.
    TutorialOnScreen() { useScreen(GetParam()); }
};

TEST_P(TutorialOnScreen, TheRankBadgeSwoopsUnderTheTrackWithoutCoveringTheQuestion)
{
    launchAsIs();
    pilot.until("TUTO_HEADSUP_PLAY_HINT_1");
    pilot.tap("TUTO_HEADSUP_PLAY_HINT_1_BTN");
    pilot.tap("STD_OK");
    pilot.until("TUTO_HEADSUP_PLAY_HINT_3");
    // Measured before the answer is given, since the badge starts to move right after it.
    const QRectF question = onScreen<QuestionDisplayer>()->globalBounds();

    // The first answer puts the player in the lead, which the race bar announces.
    pilot.tap("TUTO_QUESTION_1_ANSWER_1");
    // The size is part of the name, which keeps the pictures of the three screens apart.
    const QString name = QString("tutorial-rank-badge-%1x%2").arg(GetParam().width()).arg(GetParam().height());
    const BadgeFlight flight = watchRankBadges(pilot, *onScreen<RCGBar>(), question, [&](int frame) {
        if (frame == 20)
            shot(name);
    });
    // The rectangle is the question's, and no frame of the badge's flight may touch it. The count
    // after it matters as much: without a badge on the screen, the list of covering frames would
    // be empty too.
    EXPECT_THAT(flight.framesCovering, testing::IsEmpty());
    EXPECT_GT(flight.framesShown, 20);
    // The jostle button keeps its whole margin from the bottom edge.
    const QRectF joker = pilot.find("STD_JOKER").value().box;
    EXPECT_TRUE(QRectF({}, display::stage().size()).contains(joker));
    // The half pixel allows for rounding in the layout.
    EXPECT_GE(display::stage().height() - joker.bottom(), dp(GameDisplay::PADDING) - 0.5);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialOnScreen,
                         testing::Values(QSize(640, 960), QSize(768, 1024), QSize(1080, 1920)),
                         [](const testing::TestParamInfo<QSize>& size) {
                             // Names the cases after their screens, such as 640x960, in place of a
                             // running number.
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

// The first case prices a difficulty 3 question far above what a new account holds, so the coins
// must be raised for the run, and the default avatar gets dressed. The second has no third price
// and an avatar of the player's own, so neither changes.
struct Replay {
    const char* prices;
    bool customAvatar;
};

class ReplayFromSettings : public TutorialRun, public testing::WithParamInterface<Replay> { };

TEST_P(ReplayFromSettings, LeavesThePlayersCoinsAndAvatarAsTheyWere)
{
    local.configure("JOSTLE_QUESTION_PRICES_COINS", GetParam().prices);
    const Caller account = signUp();
    if (GetParam().customAvatar)
        std::ignore = account.call("UserService/setCustomAvatar", {3, 0, 0, 0, 0});
    launch();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(3);
    // The account's real values, read after the home screen's loads have settled. Both rounds
    // below must come back to them.
    const int coins = GameData::requirePlayer().coins;
    const AvatarLook look = GameData::requirePlayer().avatar;
    // Throws away the calls of the launch, so that the first round's list starts with the
    // tutorial.
    std::ignore = takeMethods();

    // The first round goes through the button in the settings, the second starts the controller
    // directly.
    for (const bool firstTime : {true, false}) {
        // Fetched anew in each round, because the home screen replaces the record after a run and
        // the comparison below is by pointer.
        const Ref<Player> ann = GameData::player;
        if (firstTime) {
            pilot.tap(ButtonsTheme::SETTINGS);
            pilot.until(Screens::SETTINGS_SCREEN);
            pilot.wait(1);
            // The button is at the bottom of the list.
            const QSizeF stage = display::stage().size();
            // Drags upwards by 60 % of the stage's height, which scrolls the list down to its end.
            pilot.drag({stage.width() / 2, stage.height() * 0.8}, {stage.width() / 2, stage.height() * 0.2});
            pilot.wait(1);
            pilot.tap("SETTINGS_TUTORIAL");
        } else {
            Tutorial::start();
        }
        pilot.until(Screens::TUTORIAL_HEADS_UP_SCREEN);
        EXPECT_EQ(GameData::player, ann);
        EXPECT_EQ(ann->coins, std::max(coins, GameData::getJostleQuestionPrice(3)));
        // The player's real coins can be asked for while the run shows its own amount; outside a
        // run there is no such value, as checked after the end.
        EXPECT_EQ(Tutorial::signedInPlayersCoins(), coins) << "What the player holds, under the run's own money";
        // The look stays the same during the run exactly when the player had chosen it; a default
        // one is dressed up.
        EXPECT_EQ(ann->avatar == look, GetParam().customAvatar);
        playThrough();
        // What the tutorial changed is undone on the record at once, before the home screen reloads it.
        EXPECT_EQ(ann->coins, coins);
        EXPECT_EQ(ann->avatar, look);
        EXPECT_EQ(Tutorial::signedInPlayersCoins(), std::nullopt);
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(3);
        // Equal once more after the reload, so the backend has not received the run's coins or
        // avatar either.
        EXPECT_EQ(GameData::requirePlayer().coins, coins);
        EXPECT_EQ(GameData::requirePlayer().avatar, look);
        const QStringList sent = takeMethods();
        // Only the first completion unlocks the achievement, which the backend is told of.
        EXPECT_EQ(sent.contains("AppService/finishedTutorial"), firstTime) << sent.join(' ').toStdString();
        // The fake game's turn must stay in the app and never be saved as a real one.
        EXPECT_THAT(sent, Not(Contains("HeadsUpService/saveTurn")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayFromSettings,
                         testing::Values(Replay{"[5, 10, 100000]", false}, Replay{"[5, 10]", true}));

/// The offer-wall hint, started as the home screen's scheduler does.
class OfferwallHint : public Journey {
protected:
    // Configured before the launch, so that an account that has just signed up and played no turn
    // can be offered the hint.
    OfferwallHint() { local.configure("TURNS_PLAYED_NON_PAYING_USER", "0"); }

    /// With so many tickets spent at home first, so that the tickets' countdown runs under the hint.
    void startAtHome(int ticketsSpent = 0)
    {
        const Caller account = signUp();
        playerId = account.id;
        // Marked as seen during the launch, so that the home screen does not start the hint by
        // itself. The mark is taken back below, just before the test starts it with its own
        // callback.
        Cache::offerwallTutorialSeen.putFor(playerId, true);
        launch();
        pilot.until(Screens::HOME_SCREEN);
        // Spent before the pause, so that the countdown is already running when the hint appears.
        if (ticketsSpent > 0)
            GameData::consumeTickets(ticketsSpent);
        pilot.wait(3);
        Cache::offerwallTutorialSeen.putFor(playerId, false);
        ASSERT_TRUE(OfferwallTutorial::canStartTutorial());
        // The callback counts instead of setting a flag, which would also reveal a hint that
        // completes twice.
        OfferwallTutorial::start([this] { ++completions; });
        pilot.wait(0.5);
        ASSERT_EQ(highlightsShown(), 1);
        ASSERT_TRUE(pilot.sees("OFFERWALL_TUTORIAL_HINT"));
        shot("offerwall-hint");
    }

    /// The arrows of the hint, which it adds to its highlight overlay.
    [[nodiscard]] static std::vector<QRectF> pointersShown()
    {
        // Recognises the arrows by their rotation, so an arrow that pointed straight along the
        // image's own direction would be missed.
        std::vector<QRectF> found;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (!std::dynamic_pointer_cast<HighlightOverlay>(seen.control))
                continue;
            // Turned towards their targets, unlike the corners of the window.
            for (const auto& child : seen.control->children())
                if (std::dynamic_pointer_cast<display::Image>(child) && child->rotation() != 0)
                    found.push_back(child->globalBounds());
        }
        return found;
    }

    // Taps the place of the counter and not the control, so the touch has to get through the
    // overlay's window; the pause lets the shop or the tickets window open.
    void open(const ui::ObjectPtr& counter)
    {
        pilot.tap(counter->globalBounds().center());
        pilot.wait(1.5);
    }

    // Needs the home screen to exist, so it may be called only after startAtHome.
    [[nodiscard]] const PlayerDescriptor& counters() const { return *HomeScreen::instance()->playerDesc(); }
    // Reads the stored flag of this account, which is what keeps the hint from being offered
    // again.
    [[nodiscard]] bool seen() const { return Cache::offerwallTutorialSeen.getFor(playerId); }

    QString playerId;
    int completions = 0;
};

TEST_F(OfferwallHint, LeadsFromTheCoinsToTheOfferWallAndIsNotShownAgain)
{
    startAtHome();
    // The arrows at the counters end above the names of the tabs, which the tab art bears in its middle.
    const std::vector<QRectF> arrows = pointersShown();
    ASSERT_EQ(arrows.size(), 2U);
    for (const char* tab : {TabBarsTheme::HOME_MENU_CHALLENGES, TabBarsTheme::HOME_MENU_TOURNAMENTS}) {
        // The arrow's lower end may reach into the upper 30 % of the tab. With a tab at 800 that
        // is 100 high, the limit would be 830.
        const QRectF box = pilot.find(tab).value().box;
        for (const QRectF& arrow : arrows)
            EXPECT_LE(arrow.bottom(), box.top() + box.height() * 0.3) << tab << " " << box.top() << " " << box.height();
    }
    open(counters().coinsDisplayer());
    // There is still exactly one highlight, but the text of the first step is gone: the hint has
    // moved on to the free button in the shop.
    EXPECT_EQ(highlightsShown(), 1);
    EXPECT_FALSE(pilot.sees("OFFERWALL_TUTORIAL_HINT"));
    shot("offerwall-hint-shop");
    pilot.tap("STD_FREE");
    // In the shop, the tap on the free button completes the hint at once; the overlay is given two
    // more seconds to go.
    EXPECT_EQ(completions, 1);
    pilot.wait(2);
    EXPECT_EQ(highlightsShown(), 0);
    EXPECT_TRUE(seen());
    EXPECT_FALSE(OfferwallTutorial::canStartTutorial());
}

TEST_F(OfferwallHint, TheArrowsLeaveTheTicketsCountdownInSight)
{
    startAtHome(4);
    // The countdown is the first child of the tickets counter, and it has to be visible, or the
    // comparison below would say nothing about what the player sees.
    const auto countDown =
        std::dynamic_pointer_cast<TicketsCountDown>(counters().ticketsDisplayer()->children().front());
    ASSERT_TRUE(countDown && countDown->isVisible());
    shot("offerwall-hint-countdown");
    const std::vector<QRectF> arrows = pointersShown();
    ASSERT_EQ(arrows.size(), 2U);
    // Minutes and seconds are checked separately, so an arrow may pass between them but not over
    // either.
    for (const auto* section : {&countDown->minutesSection(), &countDown->secondsSection()})
        for (const QRectF& arrow : arrows)
            EXPECT_FALSE(arrow.intersects(section->globalBounds())) << arrow.left() << " " << arrow.top();
}

TEST_F(OfferwallHint, FromTheTicketsItCompletesWhenTheWindowCloses)
{
    startAtHome();
    open(counters().ticketsDisplayer());
    EXPECT_EQ(highlightsShown(), 1);
    pilot.tap("STD_FREE");
    pilot.wait(2);
    // The free button of the tickets window stores the flag, but unlike in the shop the callback
    // has not been called yet.
    EXPECT_TRUE(seen());
    EXPECT_EQ(completions, 0);
}

TEST_F(OfferwallHint, ATicketsWindowWithoutItsFreeButtonCompletesItWhenClosed)
{
    startAtHome();
    // A purchase meanwhile: the offer wall is no longer offered, and the window comes without its free button.
    GameData::player->isPremium = true;
    open(counters().ticketsDisplayer());
    EXPECT_FALSE(pilot.sees("STD_FREE"));
    // With no free button to point at, there is no second step. The hint still waits for the
    // window to close before it completes, and it leaves the flag unset, so the player does not
    // count as having seen it.
    EXPECT_EQ(highlightsShown(), 0);
    EXPECT_EQ(completions, 0);
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    pilot.wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(seen());
}

TEST_F(OfferwallHint, AnotherPopUpFirstEndsItWithoutTheFlag)
{
    startAtHome();
    AlertBlue::show("Hello"_markup);
    pilot.wait(1);
    // Another pop-up ends the hint at once and calls the callback, so whoever started it is not
    // left waiting.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(highlightsShown(), 0);
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_EQ(highlightsShown(), 0);
    EXPECT_FALSE(seen());
    // The flag was not stored, so the hint may be offered another time.
    EXPECT_TRUE(OfferwallTutorial::canStartTutorial());
}

TEST_F(OfferwallHint, ClosingTheShopWithoutItsFreeButtonTakesTheOverlayAway)
{
    startAtHome();
    open(counters().coinsDisplayer());
    // Only the free button shows through the overlay; the shop can still be closed from elsewhere.
    const auto close = pilot.find(ButtonsTheme::CLOSE_ORANGE);
    ASSERT_TRUE(close);
    // The close button lies in the dark, where a tap would not reach it, so its trigger is called
    // directly.
    EXPECT_FALSE(close->canBeTouched());
    std::dynamic_pointer_cast<ui::Button>(close->control)->trigger();
    pilot.wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(highlightsShown(), 0);
    EXPECT_FALSE(seen());
    // The next pop-up stores nothing either.
    AlertBlue::show("Hello"_markup);
    pilot.wait(1);
    EXPECT_FALSE(seen());
    // The hint has let go of the pop-ups by now: a later one neither stores the flag nor completes
    // it a second time.
    EXPECT_EQ(completions, 1);
}

class Highlights : public Journey {
protected:
    // Hides the method of the same name in Journey and adds a pause for the test screen to settle.
    // The call inside must name the base class, or it would call itself.
    void launchRoutine(const QString& name)
    {
        Journey::launchRoutine(name);
        pilot.wait(1);
    }

    [[nodiscard]] static std::vector<Ptr<HighlightOverlay>> overlays()
    {
        std::vector<Ptr<HighlightOverlay>> shown;
        for (const ui::ObjectPtr& popUp : ui::PopUps::all()) {
            if (auto overlay = std::dynamic_pointer_cast<HighlightOverlay>(popUp))
                shown.push_back(overlay);
        }
        return shown;
    }

    // A dark strip is recognised by its parent. A point that hits nothing gives null and counts as
    // not dark, and so does a point in a window, where the hit goes to what lies beneath.
    [[nodiscard]] static bool isDark(QPointF point)
    {
        // The dark strips are the overlays' own children.
        const display::Object* hit = display::stage().hitTest(point);
        return hit && dynamic_cast<const HighlightOverlay*>(hit->parent());
    }
};

TEST_F(Highlights, AGroupTilesTheStageInBandsFromTheTopWhateverTheOrderGiven)
{
    launchRoutine("testHighlightGroupOverlay");
    pilot.tap("add overlay");
    pilot.wait(0.5);
    shot("highlight-group");
    const auto bands = overlays();
    // One band for each highlighted target.
    ASSERT_EQ(bands.size(), 3U);
    double top = 0;
    for (const auto& band : bands) {
        // Each band has to start exactly where the one above it ended, so there is neither a gap
        // nor an overlap. The sum of the heights must then come to the height of the stage.
        EXPECT_EQ(band->y(), top);
        top += band->height();
        // The window is given in the band's own coordinates and is moved by the band's position to
        // compare it with the stage.
        const QRectF window = band->highlightBounds().translated(band->position());
        EXPECT_GE(window.top(), band->y());
        if (band != bands.back()) {
            // A band ends on the first whole pixel after its window: with a window bottom of 212.4
            // it ends at 213. The last band has no such limit, as it runs down to the bottom of
            // the stage.
            EXPECT_EQ(std::trunc(window.bottom()) + 1, band->y() + band->height());
        }
    }
    EXPECT_EQ(top, display::stage().height());

    // The buttons show through their windows, and nothing else can be touched.
    const auto add = pilot.find("add overlay");
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->canBeTouched());
    const QRectF firstWindow = bands.front()->highlightBounds();
    EXPECT_FALSE(isDark(firstWindow.topLeft() + QPointF(2, 2))) << "a corner of the window";
    // The first band ends at most 1 below its window, so this point already belongs to the second
    // band, which has to be dark here.
    EXPECT_TRUE(isDark({firstWindow.center().x(), firstWindow.bottom() + 5}));
    EXPECT_TRUE(isDark({display::stage().width() / 2, display::stage().height() - 2}));

    // One that has left the pop-up layer some other way is still released with the others.
    ui::PopUps::remove(bands[1]);
    ASSERT_FALSE(bands[1]->isDisposed());
    pilot.tap("remove overlay");
    pilot.wait(0.5);
    EXPECT_TRUE(overlays().empty());
    for (const auto& band : bands)
        EXPECT_TRUE(band->isDisposed());
    // Both are called with nothing left to remove, which they have to tolerate.
    Tutorial::removeHighlights();
    Tutorial::removePointers();
}

TEST_F(Highlights, ATrackedWindowAndArrowFollowTheirButtonUntilRemoved)
{
    launchRoutine("testHighlightOverlay");
    pilot.tap("Touch me!");
    pilot.wait(0.3);
    pilot.tap(pilot.find("Touch me!")->box.center());
    ASSERT_EQ(overlays().size(), 1U);
    // Keeps the overlay alive after its removal, so that it can still be asked whether it was
    // disposed and whether its window still changes.
    const auto overlay = overlays().front();
    // Collects the window's height at four moments 0.35 s apart. A set keeps equal values once, so
    // four entries mean that the window changed at each look, and a single one means that it
    // stands still.
    const auto heights = [this, &overlay] {
        std::set<double> seen;
        for (int look = 0; look < 4; ++look) {
            pilot.wait(0.35);
            seen.insert(overlay->highlightBounds().height());
        }
        return seen;
    };
    const std::set<double> followed = heights();
    EXPECT_EQ(followed.size(), 4U);
    EXPECT_GT(*followed.rbegin(), 150);
    shot("highlight-tracked");

    pilot.tap("I'm highlighted!");
    pilot.wait(0.3);
    EXPECT_TRUE(overlays().empty());
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(heights().size(), 1U) << "the tracker has stopped";
    // The button's second tap finds no overlay and must not bring one back.
    pilot.tap("I'm highlighted!");
    pilot.wait(0.3);
    EXPECT_TRUE(overlays().empty());
}

TEST_F(Highlights, AnArrowPointsAtTheCentreOfItsTargetFromItsAngle)
{
    launchRoutine("testHighlightOverlay");
    const auto target = display::stage().add<display::Quad>(100, 60);
    target->setPosition(200, 300);
    struct Case {
        double angle;
        QPointF anchor;
    };
    // The target covers x 200 to 300 and y 300 to 360. Angle 0 anchors the arrow at the middle of
    // the bottom edge, (200 + 50, 300 + 60) = (250, 360), and each quarter turn moves on to the
    // left, top and right edges.
    constexpr double quarter = std::numbers::pi / 2;
    for (const auto& [angle, anchor] : {Case{0, {250, 360}}, Case{quarter, {200, 330}}, Case{2 * quarter, {250, 300}},
                                        Case{3 * quarter, {300, 330}}}) {
        const auto arrow = Tutorial::addPointer(target, angle, display::stage());
        EXPECT_NEAR(arrow->x(), anchor.x(), 0.01) << angle;
        EXPECT_NEAR(arrow->y(), anchor.y(), 0.01) << angle;
        // The tip lies ARROW_DISTANCE beyond the anchor, away from the target.
        const QPointF tip = arrow->localToGlobal({arrow->localBounds().center().x(), arrow->localBounds().top()});
        // The direction from the target to the arrow: (0, 1) for angle 0, which is downwards on
        // the stage, and (-1, 0) for a quarter turn, to the left. The product below measures the
        // distance along it.
        const QPointF away(-std::sin(angle), std::cos(angle));
        EXPECT_NEAR(QPointF::dotProduct(tip - anchor, away), dp(Tutorial::ARROW_DISTANCE), 0.01) << angle;
    }
    Tutorial::removePointers();
    // The second call has no arrows left to take away and has to be harmless.
    Tutorial::removePointers();
    // Removing an arrow must leave its target alone. The test put the target on the stage itself,
    // so it also disposes of it.
    EXPECT_FALSE(target->isDisposed());
    target->dispose();
}

} // namespace

} // namespace brivio
