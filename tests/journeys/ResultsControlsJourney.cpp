/*
 * Steps the clock through the count-ups and clips of the results and checks what they show, which
 * sounds they start and when they call back. The coin tests poll the shown value and the playing
 * sounds after each small wait, and gather the sounds in a set that is not emptied within a test.
 * The score tests read the row of digits through rowOf before or without rolling it. The clips are
 * checked just before and just after their expected end, and the last test checks the error for a
 * content built from a theme alone.
 */
#include "game/assets/SoundManager.h"
#include "game/assets/SoundUnit.h"
#include "game/controls/results/CoinsAssetIncrementer.h"
#include "game/controls/results/HeadsUpScoreIncrementer.h"
#include "game/controls/results/LostResultsMC.h"
#include "game/controls/results/WonResultsMC.h"
#include "game/model/Theme.h"
#include "game/screens/results/ResultsScreenContent.h"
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
        // A sound is noticed only while it is among the manager's units, so this has to be called
        // after each short wait. The names are compared by their characters, not by their
        // addresses.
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
        // The values seen after the starting 100, in order, each listed once.
        std::vector<int> shown;
        double callbackAt;
    };
    // A gain of 23 goes up in nine steps of 23 / 10 = 2, to 118, and a tenth that takes the 5
    // left, to 123. Few coins are spaced further apart, so that five end later than six: 1.325
    // against 1.18.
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
        // Sounds still playing from the case before enter the set here, so that they are not
        // counted for this one.
        listenForCoins();
        const std::size_t soundsBefore = coinSounds.size();
        std::vector<int> shown;
        double elapsed = 0;
        std::optional<double> calledAt;
        countUp->start([&] { calledAt = elapsed; });
        // Twice the longest expected time, so that a callback that never comes fails the assertion
        // below instead of hanging the test.
        while (!calledAt && elapsed < 3) {
            pilot.wait(0.005);
            elapsed += 0.005;
            listenForCoins();
            // The starting value is left out, and a value that stays for several polls is taken
            // once.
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
    // Two seconds, longer than the longest count-up above, so that a late sound would be heard.
    for (int frame = 0; frame < 100; ++frame) {
        pilot.wait(0.02);
        listenForCoins();
    }
    EXPECT_TRUE(coinSounds.empty());
    EXPECT_FALSE(pilot.sees("+0"));
}

/// Which cells of each side roll, in reading order, and where the separator's centre stands.
struct ScoreRow {
    std::vector<bool> left;
    std::vector<bool> right;
    double separatorCenter = 0;
    double cellWidth = 0;
};

// Relies on the children being in reading order with the separator as the one child that is no
// digit: the cells before it go to the left side, those after it to the right.
ScoreRow rowOf(const HeadsUpScoreIncrementer& score)
{
    ScoreRow row;
    bool beforeSeparator = true;
    for (const auto& child : score.children()) {
        if (const auto* cell = dynamic_cast<const HeadsUpScoreIncrementerDigit*>(child.get())) {
            (beforeSeparator ? row.left : row.right).push_back(cell->rolls());
            // Overwritten by each cell, so the last one's width is what remains.
            row.cellWidth = cell->width();
        } else {
            beforeSeparator = false;
            row.separatorCenter = child->bounds().center().x();
        }
    }
    return row;
}

TEST_F(ResultsControls, AMatchScoreRollsOnlyTheDigitsThatChange)
{
    struct Case {
        // Left start, left end, right start, right end.
        std::array<int, 4> scores;
        std::vector<bool> left;
        std::vector<bool> right;
    };
    // From 9 to 10 both cells roll, the added one too; from 45 to 46 only the last does, and from
    // 37 to 37 none.
    const Case cases[] = {
        {{9, 10, 3, 3}, {true, true}, {false}},
        {{3, 3, 9, 10}, {false}, {true, true}},
        {{37, 37, 45, 46}, {false, false}, {false, true}},
        {{1, 1, 19, 20}, {false}, {true, true}},
        // A score that the server got wrong shows its digits alone.
        {{-3, 2, 0, 0}, {true}, {false}},
    };
    for (const Case& test : cases) {
        const auto& [ls, le, rs, re] = test.scores;
        SCOPED_TRACE(QString("%1-%2 %3-%4").arg(ls).arg(le).arg(rs).arg(re).toStdString());
        const auto score = stage.add<HeadsUpScoreIncrementer>(display::Animator::global(), ls, le, rs, re, 600);
        const ScoreRow row = rowOf(*score);
        EXPECT_EQ(row.left, test.left);
        EXPECT_EQ(row.right, test.right);
        EXPECT_NEAR(row.separatorCenter, 300, 1);
        EXPECT_NEAR(row.cellWidth, 90, 0.5);
        bool done = false;
        score->increment([&] { done = true; });
        // Together with the wait below, this places the callback between 0.3 and 0.4 seconds.
        pilot.wait(0.3);
        EXPECT_FALSE(done);
        pilot.wait(0.1);
        EXPECT_TRUE(done);
        score->dispose();
    }
}

TEST_F(ResultsControls, AMatchScoreTooWideShrinksAsOneAroundItsSeparator)
{
    const auto score = stage.add<HeadsUpScoreIncrementer>(display::Animator::global(), 45, 1428, 37, 37, 400);
    const ScoreRow row = rowOf(*score);
    EXPECT_EQ(row.left, (std::vector{true, true, true, true}));
    EXPECT_EQ(row.right, (std::vector{false, false}));
    EXPECT_NEAR(row.separatorCenter, 200, 1);
    // The longer side sets the scale: four cells of 90 would take 360, while a separator centred
    // in 400 leaves less than 200 on its left. The limit here is 45, half the full width, and the
    // right side's cells shrink with the left's.
    EXPECT_LT(row.cellWidth, 90 * 400 / 800.0);
    EXPECT_EQ(score->width(), 400);
    for (const auto& child : score->children())
        EXPECT_GE(child->bounds().left(), -0.5);
    shot("match-score-narrow");
    score->dispose();
}

TEST_F(ResultsControls, TheResultClipsCallBackWhenTheyHavePlayedOut)
{
    struct Case {
        // Wraps the call, as the clips are of different types.
        std::function<void(std::function<void()>)> play;
        double endsAt;
    };
    const auto won = stage.add<WonResultsMC>(640, 960);
    const auto lost = stage.add<LostResultsMC>(640, 960, false);
    const auto drawn = stage.add<LostResultsMC>(640, 960, true);
    const Case cases[] = {
        {[&](auto done) { won->play(std::move(done)); }, WonResultsMC::START_DELAY + WonResultsMC::DURATION},
        {[&](auto done) { lost->play(std::move(done)); },
         LostResultsMC::TEXT_DURATION + LostResultsMC::DROP_DELAY + LostResultsMC::DROP_DURATION},
        {[&](auto done) { drawn->play(std::move(done)); }, 1.0},
    };
    for (const Case& test : cases) {
        int calls = 0;
        test.play([&] { ++calls; });
        // The two waits end 0.03 before and 0.03 after the expected end, and the one after them
        // shows that the callback does not come twice.
        pilot.wait(test.endsAt - 0.03);
        EXPECT_EQ(calls, 0);
        pilot.wait(0.06);
        EXPECT_EQ(calls, 1);
        pilot.wait(1);
        EXPECT_EQ(calls, 1);
    }
    // Each clip is cut to its own rectangle, whatever grows inside it.
    EXPECT_EQ(won->clipRect(), QRectF(0, 0, 640, 960));
    won->dispose();
    lost->dispose();
    drawn->dispose();
}

TEST_F(ResultsControls, AResultsContentNeedsAGameOrATurn)
{
    try {
        (void)make<ResultsScreenContent>(std::make_shared<Theme>());
        FAIL();
    } catch (const Error& error) {
        // Only the start and the end are fixed, which leaves the description of what was supplied
        // free.
        EXPECT_THAT(error.what(), testing::StartsWith("ResultsScreenContent needs a Game or a Turn ! "));
        EXPECT_THAT(error.what(), testing::EndsWith(" was supplied instead."));
    }
}

} // namespace

} // namespace brivio
