#include "game/assets/SoundManager.h"
#include "game/assets/SoundUnit.h"
#include "game/controls/results/CoinsAssetIncrementer.h"
#include "game/controls/results/ResultsScreenContent.h"
#include "game/model/Theme.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/ui/Navigator.h"

namespace brivio {

namespace {

/// The count-ups and animations of the results screens, over the welcome screen.
class ResultsControls : public Journey {
protected:
    ResultsControls()
    {
        launch();
        pilot.until(Screens::WELCOME_SCREEN);
        App::instance().activeScreen()->setVisible(false);
    }

    /// Notes the coin sounds playing now; each one is counted once.
    void listenForCoins()
    {
        for (const SoundUnitPtr& unit : SoundManager::units())
            if (unit->sound().name == std::string_view(CoinsIncrementSnd.name))
                coinSounds.insert(unit);
    }

    std::set<SoundUnitPtr> coinSounds;

    display::Stage& stage = display::stage();
};

TEST_F(ResultsControls, ACoinsCountUpTakesAtMostTenStepsAndSpacesOutFewOnes)
{
    struct Case {
        int gain;
        std::vector<int> shown;
        double callbackAt;
    };
    const std::vector<Case> cases{
        {1, {101}, 0.78},
        {2, {101, 102}, 1.0},
        {3, {101, 102, 103}, 1.135},
        {5, {101, 102, 103, 104, 105}, 1.325},
        {6, {101, 102, 103, 104, 105, 106}, 1.18},
        {23, {102, 104, 106, 108, 110, 112, 114, 116, 118, 123}, 1.5},
        {100, {110, 120, 130, 140, 150, 160, 170, 180, 190, 200}, 1.5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.gain);
        const auto countUp = stage.add<CoinsAssetIncrementer>(100, 100 + test.gain, CoinsIncrementSnd);
        listenForCoins();
        const std::size_t soundsBefore = coinSounds.size();
        std::vector<int> shown;
        double elapsed = 0;
        std::optional<double> calledAt;
        countUp->start([&] { calledAt = elapsed; });
        while (!calledAt && elapsed < 3) {
            pilot.wait(0.005);
            elapsed += 0.005;
            listenForCoins();
            if (const int value = countUp->shownValue(); value != 100 && (shown.empty() || shown.back() != value))
                shown.push_back(value);
        }
        EXPECT_EQ(shown, test.shown);
        ASSERT_TRUE(calledAt);
        EXPECT_NEAR(*calledAt, test.callbackAt, 0.02);
        EXPECT_EQ(coinSounds.size() - soundsBefore, test.shown.size());
        countUp->dispose();
    }
}

TEST_F(ResultsControls, ACoinsCountUpWithNothingToAddEndsBeforeStartReturns)
{
    const auto countUp = stage.add<CoinsAssetIncrementer>(100, 100, CoinsIncrementSnd);
    bool done = false;
    countUp->start([&] { done = true; });
    EXPECT_TRUE(done);
    for (int frame = 0; frame < 100; ++frame) {
        pilot.wait(0.02);
        listenForCoins();
    }
    EXPECT_TRUE(coinSounds.empty());
    EXPECT_FALSE(pilot.sees("+0"));
}

TEST_F(ResultsControls, AResultsContentNeedsAGameOrATurn)
{
    try {
        (void)make<ResultsScreenContent>(std::make_shared<Theme>());
        FAIL();
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("ResultsScreenContent needs a Game or a Turn ! "));
        EXPECT_THAT(error.what(), testing::EndsWith(" was supplied instead."));
    }
}

} // namespace

} // namespace brivio
