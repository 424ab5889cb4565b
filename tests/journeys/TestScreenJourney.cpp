#include "game/App.h"
#include "game/AppParams.h"
#include "game/ads/Ads.h"
#include "game/backend/Config.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "journeys/support/Journey.h"
#include "platform/display/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

class TestScreens : public Journey {
protected:
    void launchRoutine(const QString& name)
    {
        AppParams::choosePreset("PRESET_TEST_SCREEN");
        TestScreen::chooseRoutine(name);
        launchAsIs();
        pilot.until(Screens::TEST_SCREEN);
    }
};

class EveryRoutine : public TestScreens, public testing::WithParamInterface<std::string> { };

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
        if (button && !fatal.contains(button->label()))
            buttons.push_back(button);
        else if (!button)
            std::ranges::copy(routineButtons(*child), back_inserter(buttons));
    }
    return buttons;
}

TEST_P(EveryRoutine, RunsWithoutAnError)
{
    const QString name = QString::fromStdString(GetParam());
    launchRoutine(name);
    pilot.wait(1);
    shot(name);

    // Each button once, in order, also those that an earlier one adds; what they open is closed again.
    int raised = 0;
    for (std::size_t index = 0;; ++index) {
        const auto buttons = routineButtons(*App::instance().activeScreen());
        if (index >= buttons.size())
            break;
        // That one raises an error on purpose, which only a touch lets through to the uncaught-error handling.
        if (buttons[index]->label() == "Crash the runtime") {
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

INSTANTIATE_TEST_SUITE_P(TestScreens, EveryRoutine, testing::ValuesIn(routineNames()),
                         [](const auto& test) { return test.param; });

TEST_F(TestScreens, GeneratedTurnsEndAtTheTargetOrAfterTheTimeLimit)
{
    EXPECT_THROW(TestScreen::chooseRoutine("testNothing"), Error);
    launchRoutine("testChat");
    const testdata::Cast cast = testdata::standardCast();
    std::set<bool> outcomes;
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

} // namespace

} // namespace brivio
