#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/player/AvatarLook.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/store/StorePanelPopUp.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/tutorial/HighlightOverlay.h"
#include "game/localization/getLS.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/tutorial/OfferwallTutorial.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/runtime/Device.h"
#include "platform/ui/PopUps.h"
#include "platform/ui/TextInput.h"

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
        coinsBeforeJoker = GameData::requirePlayer().coins;
        pilot.tap("STD_JOKER");
        coinsAfterJoker = GameData::requirePlayer().coins;
        pilot.until(getLS("TUTO_HEADSUP_PLAY_HINT_5", Config::getInt(Turn::MAX_TURN_TIME)));
        shot("tutorial-clock");
        pilot.tap("STD_OK");
        pilot.wait(0.5);
        shot("tutorial-last-answer");
        pilot.tap("TUTO_QUESTION_3_ANSWER_1");
        pilot.until(Screens::TUTORIAL_HEADS_UP_RESULTS_SCREEN);
    }

    void playResults()
    {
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
            shot(QString("tutorial-home-%1").arg(QString(hint).right(1)));
            pilot.tap("STD_OK");
        }
        pilot.until("TUTO_HOME_HINT_6");
        shot("tutorial-home-6");
        pilot.tap("TUTO_HOME_HINT_6_BTN");
    }

    void playThrough()
    {
        playHeadsUp();
        playResults();
        tourHome();
    }

    int coinsBeforeJoker = 0;
    int coinsAfterJoker = 0;
};

class FirstLaunch : public TutorialRun, public testing::WithParamInterface<QString> {
protected:
    FirstLaunch() { runtime::Device::current().languages = {GetParam()}; }
};

TEST_P(FirstLaunch, PlaysTheTutorialAndRegistersUpToTheHomeScreen)
{
    launchAsIs();
    playHeadsUp();
    EXPECT_EQ(GameData::player->id, "TutorialPlayer");
    EXPECT_EQ(coinsBeforeJoker, 100);
    EXPECT_EQ(coinsAfterJoker, 100 - GameData::getJostleQuestionPrice(3));
    playResults();
    EXPECT_EQ(GameData::player->coins, coinsAfterJoker + 20);
    tourHome();

    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_FALSE(GameData::player);
    EXPECT_TRUE(Tutorial::anonymousTutorialFinished);
    const QStringList sent = takeMethods();
    EXPECT_THAT(sent, Not(Contains("AppService/finishedTutorial")));

    pilot.tap("WELCOME_REGISTER");
    pilot.until(Screens::SUBSCRIBE_SCREEN);
    pilot.wait(1);
    pilot.tap("REGISTER_PROMPT_USERNAME");
    // The form has the fields of the installation's sign-up test group, which the first launch has drawn.
    const QStringList answers{"Ann", "lemon tart", "ann@example.org"};
    for (int field = 0; field < textInputs(); ++field) {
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
        const auto seen = pilot.find(other);
        ASSERT_TRUE(seen);
        EXPECT_FALSE(seen->canBeTouched()) << other.toStdString();
        pilot.tap(seen->box.center());
    }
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
    EXPECT_EQ(GameData::player->coins, 100);
}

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
    const int coins = GameData::requirePlayer().coins;
    const AvatarLook look = AvatarLook::of(GameData::requirePlayer());
    std::ignore = takeMethods();

    for (const bool firstTime : {true, false}) {
        const Ref<Player> ann = GameData::player;
        Tutorial::start();
        pilot.until(Screens::TUTORIAL_HEADS_UP_SCREEN);
        EXPECT_EQ(GameData::player, ann);
        EXPECT_EQ(ann->coins, std::max(coins, GameData::getJostleQuestionPrice(3)));
        EXPECT_EQ(AvatarLook::of(*ann) == look, GetParam().customAvatar);
        playThrough();
        // What the tutorial changed is undone on the record at once, before the home screen reloads it.
        EXPECT_EQ(ann->coins, coins);
        EXPECT_EQ(AvatarLook::of(*ann), look);
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(3);
        EXPECT_EQ(GameData::requirePlayer().coins, coins);
        EXPECT_EQ(AvatarLook::of(GameData::requirePlayer()), look);
        const QStringList sent = takeMethods();
        // Only the first completion unlocks the achievement, which the backend is told of.
        EXPECT_EQ(sent.contains("AppService/finishedTutorial"), firstTime) << sent.join(' ').toStdString();
        EXPECT_THAT(sent, Not(Contains("HeadsUpService/saveTurn")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayFromSettings,
                         testing::Values(Replay{"[5, 10, 100000]", false}, Replay{"[5, 10]", true}));

/// The offer-wall hint, started as the home screen's scheduler does.
class OfferwallHint : public Journey {
protected:
    OfferwallHint() { local.configure("TURNS_PLAYED_NON_PAYING_USER", "0"); }

    void startAtHome()
    {
        const Caller account = signUp();
        playerId = account.id;
        Cache::offerwallTutorialSeen.putFor(playerId, true);
        launch();
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(3);
        Cache::offerwallTutorialSeen.putFor(playerId, false);
        ASSERT_TRUE(OfferwallTutorial::canStartTutorial());
        OfferwallTutorial::start([this] { ++completions; });
        pilot.wait(0.5);
        ASSERT_EQ(highlightsShown(), 1);
        ASSERT_TRUE(pilot.sees("OFFERWALL_TUTORIAL_HINT"));
        shot("offerwall-hint");
    }

    void open(const ui::ObjectPtr& counter)
    {
        pilot.tap(counter->globalBounds().center());
        pilot.wait(1.5);
    }

    [[nodiscard]] const PlayerDescriptor& counters() const { return *HomeScreen::instance()->playerDesc(); }
    [[nodiscard]] bool seen() const { return Cache::offerwallTutorialSeen.getFor(playerId); }

    QString playerId;
    int completions = 0;
};

TEST_F(OfferwallHint, LeadsFromTheCoinsToTheOfferWallAndIsNotShownAgain)
{
    startAtHome();
    open(counters().coinsDisplayer());
    EXPECT_EQ(highlightsShown(), 1);
    EXPECT_FALSE(pilot.sees("OFFERWALL_TUTORIAL_HINT"));
    shot("offerwall-hint-shop");
    pilot.tap("STD_FREE");
    EXPECT_EQ(completions, 1);
    pilot.wait(2);
    EXPECT_EQ(highlightsShown(), 0);
    EXPECT_TRUE(seen());
    EXPECT_FALSE(OfferwallTutorial::canStartTutorial());
}

TEST_F(OfferwallHint, FromTheTicketsItCompletesWhenTheWindowCloses)
{
    startAtHome();
    open(counters().ticketsDisplayer());
    EXPECT_EQ(highlightsShown(), 1);
    pilot.tap("STD_FREE");
    pilot.wait(2);
    EXPECT_TRUE(seen());
    EXPECT_EQ(completions, 0);
}

TEST_F(OfferwallHint, AnotherPopUpFirstEndsItWithoutTheFlag)
{
    startAtHome();
    AlertBlue::show("Hello");
    pilot.wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(highlightsShown(), 0);
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_EQ(highlightsShown(), 0);
    EXPECT_FALSE(seen());
    EXPECT_TRUE(OfferwallTutorial::canStartTutorial());
}

TEST_F(OfferwallHint, ClosingTheShopWithoutItsFreeButtonTakesTheOverlayAway)
{
    startAtHome();
    open(counters().coinsDisplayer());
    // Only the free button shows through the overlay; the shop can still be closed from elsewhere.
    const auto close = pilot.find(ButtonsTheme::CLOSE_ORANGE);
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->canBeTouched());
    std::dynamic_pointer_cast<ui::Button>(close->control)->trigger();
    pilot.wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(highlightsShown(), 0);
    EXPECT_FALSE(seen());
    // The next pop-up stores nothing either.
    AlertBlue::show("Hello");
    pilot.wait(1);
    EXPECT_FALSE(seen());
    EXPECT_EQ(completions, 1);
}

} // namespace

} // namespace brivio
