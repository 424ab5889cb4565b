/*
 * Launches test routines through a journey's pilot and checks what they leave on the screen. One
 * parameterised test runs once per entry of allTestRoutines() and presses the buttons it finds;
 * the others look closely at single routines: generated turns, adverts, the home lists and pulling
 * to refresh. Two helpers walk the display tree below the active screen, one for buttons to press
 * and one for controls of a given type. The device and the test account are set before
 * launchRoutine, so that the routine starts with them.
 */
#include "game/App.h"
#include "game/AppParams.h"
#include "game/ads/Ads.h"
#include "game/backend/Config.h"
#include "game/controls/home/ChallengeRows.h"
#include "game/controls/home/HomeGroupedList.h"
#include "game/controls/home/HomeHeadsUpDisplayer.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/settings/Deployment.h"
#include "journeys/support/Journey.h"
#include "pilot/Sight.h"
#include "platform/display/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

class TestScreens : public Journey { };

class EveryRoutine : public TestScreens, public testing::WithParamInterface<std::string> { };

// Runs while the tests are being registered, before a fixture exists, so the list of routines has
// to be available without a launched app.
std::vector<std::string> routineNames()
{
    std::vector<std::string> names;
    for (const TestRoutine& routine : allTestRoutines())
        names.push_back(routine.name.toStdString());
    return names;
}

/// The buttons of the screen itself, in order, without those that only end the process.
std::vector<ui::Ptr<ui::Button>> routineButtons(const display::Object& object)
{
    static const QStringList fatal{"Crash", "Native crash"};
    std::vector<ui::Ptr<ui::Button>> buttons;
    const auto* container = dynamic_cast<const display::Container*>(&object);
    for (const auto& child : container ? container->children() : display::Container::Children()) {
        const auto button = std::dynamic_pointer_cast<ui::Button>(child);
        // A button is taken as a leaf: its own children are not searched, and a fatal one is
        // dropped without looking inside it.
        if (button && !fatal.contains(button->label()))
            buttons.push_back(button);
        else if (!button)
            std::ranges::copy(routineButtons(*child), back_inserter(buttons));
    }
    return buttons;
}

// Depth first, a parent before its children, so the result follows the display tree; the object
// passed in is not part of it. Matches are searched as well, so nested ones are found too. The
// tree owns the controls, so a pointer must not be used once its control may have gone.
template<class Kind>
std::vector<Kind*> descendants(const display::Object& object)
{
    std::vector<Kind*> found;
    const auto* container = dynamic_cast<const display::Container*>(&object);
    for (const auto& child : container ? container->children() : display::Container::Children()) {
        if (auto* kind = dynamic_cast<Kind*>(child.get()))
            found.push_back(kind);
        std::ranges::copy(descendants<Kind>(*child), back_inserter(found));
    }
    return found;
}

QStringList textsOnScreen()
{
    QStringList texts;
    for (const ui::Label* label : descendants<ui::Label>(*App::instance().activeScreen()))
        texts << label->text();
    return texts;
}

TEST_P(EveryRoutine, RunsWithoutAnError)
{
    const QString name = QString::fromStdString(GetParam());
    launchRoutine(name);
    pilot.wait(1);
    shot(name);

    // Each button once, in order, also those that an earlier one adds; what they open is closed again.
    int raised = 0;
    // The buttons are collected anew on each pass, because a trigger may add some. With two
    // buttons of which the first appends a third, indexes 0, 1 and 2 are pressed and 3 ends the
    // loop.
    for (std::size_t index = 0;; ++index) {
        const auto buttons = routineButtons(*App::instance().activeScreen());
        if (index >= buttons.size())
            break;
        // That one raises an error on purpose, which only a touch lets through to the uncaught-error handling.
        if (buttons[index]->label() == "Crash the runtime") {
            // Announced before the tap, with the running count: 1 for the first such button, 2 for
            // a second.
            test::expectUncaughtErrors(++raised);
            pilot.tap("Crash the runtime");
        } else {
            buttons[index]->trigger();
        }
        pilot.wait(0.5);
        for (const auto& popUp : ui::PopUps::all())
            ui::PopUps::remove(popUp, true);
    }
}

// The routine's name becomes the test's name unchanged, so it has to be unique and made of
// letters, digits and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(TestScreens, EveryRoutine, testing::ValuesIn(routineNames()),
                         [](const auto& test) { return test.param; });

TEST_F(TestScreens, GeneratedTurnsEndAtTheTargetOrAfterTheTimeLimit)
{
    EXPECT_THROW(TestScreen::chooseRoutine("testNothing"), Error);
    launchRoutine("testChat");
    const testdata::Cast cast = testdata::standardCast();
    std::set<bool> outcomes;
    // The outcome varies from turn to turn, so many are drawn; the set ends with two members only
    // if some turns reached the score and others did not.
    for (int count = 0; count < 200; ++count) {
        const auto turn = testdata::genTurn(cast[0]);
        const bool hasReachedTarget = turn->score >= Config::getInt(Turn::SCORE_TO_REACH);
        outcomes.insert(hasReachedTarget);
        EXPECT_EQ(turn->questionTimes.at(0), Date());
        if (hasReachedTarget)
            EXPECT_EQ(turn->finishedAt, turn->answerTimes.back());
        else
            EXPECT_GE(turn->finishedAt, Date() + std::chrono::seconds(Config::getInt(Turn::MAX_TURN_TIME)));
    }
    EXPECT_EQ(outcomes.size(), 2U);

    const auto round = testdata::genFourPlayersRound(cast);
    EXPECT_THAT(round->ranking, testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(round->turns.at(3)->getGame(), round);
}

TEST_F(TestScreens, TheAdvertRoutineOpensTheGateAndShowsAnInterstitial)
{
    useDevice(runtime::DeviceKind::Android);
    launchRoutine("testAds");
    pilot.tap("Fetch next game interstitial");
    pilot.wait(3);
    pilot.tap("Show game interstitial");
    pilot.wait(1);
    EXPECT_TRUE(Ads::isGameInterstitialDisplayed());
}

TEST_F(TestScreens, TheHomeRoutineShowsTheTestAccountsGamesAndChallengesSectionBySection)
{
    // Bob's heads-up and his challenge give Ann a game and a challenge to face, and her own
    // challenge is there for the last section. All of it has to be on the server before the
    // routine signs in.
    const Caller ann = local.newPlayer("Ann", "ann@example.org");
    const Caller bob = local.newPlayer("Bob");
    bob.play(bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"}), 20);
    bob.play(bob.get<ChallengeGame>("ChallengeService/createChallenge", {"music", 35}), 8);
    ann.play(ann.get<ChallengeGame>("ChallengeService/createChallenge", {"music", 20}), 8);
    Deployment::current().testLogin = "ann@example.org";
    Deployment::current().testPassword = Caller::password;
    launchRoutine("testHomeScreen");
    pilot.wait(3);
    shot("testHomeScreen-signed-in");

    EXPECT_EQ(GameData::player->id, ann.id);
    const QStringList texts = textsOnScreen();
    QStringList sections;
    for (const QString& text : texts) {
        if (text.startsWith("SAMPLE "))
            sections << text;
    }
    // ElementsAre also checks the order, which works because textsOnScreen lists the labels in
    // tree order.
    EXPECT_THAT(
        sections,
        testing::ElementsAre("SAMPLE GAMES", "SAMPLE FRIENDS", "SAMPLE CHALLENGES TO FACE", "SAMPLE CHALLENGES"));
    EXPECT_TRUE(texts.contains("Bob"));
    const auto& screen = *App::instance().activeScreen();
    EXPECT_EQ(descendants<HomeHeadsUpDisplayer>(screen).size(), 1U);
    EXPECT_EQ(descendants<HomePlayerChallengeDisplayer>(screen).size(), 1U);

    // Picking a challenge up only clears its row.
    const auto toFace = descendants<HomeChallengeToFaceDisplayer>(screen);
    ASSERT_FALSE(toFace.empty());
    std::dynamic_pointer_cast<ui::Button>(toFace.front()->accessory())->trigger();
    pilot.wait(0.5);
    // The picked row may be gone by now, so toFace is good only for its old size, not for its
    // pointers.
    EXPECT_EQ(descendants<HomeChallengeToFaceDisplayer>(screen).size(), toFace.size() - 1);
    EXPECT_EQ(pilot::activeScreenID(), Screens::TEST_SCREEN);
}

TEST_F(TestScreens, AFailedSignInOfTheHomeRoutineShowsTheStandardAlertAndNoSection)
{
    std::ignore = local.newPlayer("Ann", "ann@example.org");
    Deployment::current().testLogin = "ann@example.org";
    Deployment::current().testPassword = "not-the-password";
    launchRoutine("testHomeScreen");
    pilot.until("STD_OUPS");
    EXPECT_FALSE(pilot.sees("SAMPLE GAMES"));
}

TEST_F(TestScreens, PullingTheSampleListKeepsItsRowsUntilTheRefreshHasEnded)
{
    launchRoutine("testPullToRefresh");
    pilot.wait(1);
    auto& list = *dynamic_cast<TestScreen&>(*App::instance().activeScreen()).list;
    const auto before = list.rowControls();
    pilot.drag({320, 300}, {320, 800}, 0.5);
    pilot.wait(2);
    shot("testPullToRefresh-refreshing");
    // Two seconds after the drag the refresh is still running and the rows are the same; two
    // seconds later they must have changed.
    EXPECT_EQ(list.rowControls(), before);
    pilot.wait(2);
    EXPECT_NE(list.rowControls(), before);

    // Between the two empty groups of turns, one to three friends and the two buttons.
    std::set<std::size_t> friendCounts;
    for (int count = 0; count < 60; ++count) {
        testdata::genList(list);
        std::vector<std::size_t> sizes;
        for (const auto& group : list.groups())
            sizes.push_back(group.children.size());
        ASSERT_EQ(sizes.size(), 5U);
        EXPECT_EQ(sizes[0] + sizes[4], 0U);
        EXPECT_EQ(sizes[2] + sizes[3], 2U);
        friendCounts.insert(sizes[1]);
    }
    // The set is sorted, so its first member is the smallest count seen and its last the largest.
    // A single friend has to come up at least once in the 60 draws, and at least two different
    // counts have to appear.
    EXPECT_EQ(*friendCounts.begin(), 1U);
    EXPECT_LE(*friendCounts.rbegin(), 3U);
    EXPECT_GE(friendCounts.size(), 2U);
}

} // namespace

} // namespace brivio
