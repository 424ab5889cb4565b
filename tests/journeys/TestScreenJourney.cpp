#include "game/AppParams.h"
#include "game/ads/Ads.h"
#include "game/backend/Config.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "journeys/support/Journey.h"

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

TEST_P(EveryRoutine, RunsWithoutAnError)
{
    const QString name = QString::fromStdString(GetParam());
    launchRoutine(name);
    pilot.wait(1);
    shot(name);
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
