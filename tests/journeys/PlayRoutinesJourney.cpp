/*
 * Runs the play screen's controls by themselves, through the named test routines of the app,
 * instead of playing a game to reach them. A test launches a routine, looks up the control it put
 * on show, works the routine's buttons by their labels, and reads the control's state or the
 * pixels of a screenshot. Timing matters throughout: the waits are chosen to fall before or after
 * an animation's end.
 */
#include "game/AppParams.h"
#include "game/Design.h"
#include "game/controls/playscreen/PlayPopUp.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/rcg/RCGPopUp.h"
#include "game/controls/stake/StakeSelector.h"
#include "game/screens/test/TestScreen.h"
#include "game/settings/Deployment.h"
#include "journeys/support/Journey.h"
#include "platform/runtime/Storage.h"
#include "platform/ui/PopUps.h"

#include <QDir>
#include <QImage>

namespace brivio {

namespace {

class PlayRoutines : public Journey {
protected:
    // Hides the inherited method of the same name, to give the routine a second to put its
    // controls on show before a test looks for them.
    void launchRoutine(const QString& name)
    {
        Journey::launchRoutine(name);
        pilot.wait(1);
    }

    // Yields the first visible control that is a T or derives from it, or null when there is none.
    // The pointer owns nothing, so it serves while the control stays on the stage.
    template<class T>
    [[nodiscard]] static T* findShown()
    {
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (auto* found = dynamic_cast<T*>(seen.control.get()))
                return found;
        }
        return nullptr;
    }

    [[nodiscard]] static int popUpsOf(const auto& isKind)
    {
        return static_cast<int>(std::ranges::count_if(ui::PopUps::all(), isKind));
    }
};

TEST_F(PlayRoutines, TheStakeSelectorStartsOnTheFixedDefault)
{
    launchRoutine("testStake");
    shot("routine-stake");
    ASSERT_TRUE(findShown<StakeSelector>());
    EXPECT_EQ(findShown<StakeSelector>()->stake(), 100);
}

TEST_F(PlayRoutines, TheStakeStripesRunWithoutSeamsAtAFractionalScale)
{
    // 1024 pixels for 960 design pixels: the stripes' tile is not a whole number of pixels wide.
    Deployment::apply({.dataFolder = runtime::Storage::folder(), .screenSize = QSize(768, 1024)}, {640, 960});
    launchRoutine("testStake");
    const StakeSelector* selector = findShown<StakeSelector>();
    ASSERT_TRUE(selector);
    const QString file = QDir(runtime::Storage::folder()).filePath("stake.png");
    pilot.shot(file);
    const QImage frame(file);
    ASSERT_FALSE(frame.isNull());

    const QRectF box = selector->globalBounds();
    // Half a thumb's height above the lower edge, the row of pixels runs through the slider's
    // track.
    const int y = static_cast<int>(box.bottom() - selector->slider()->thumb()->height() / 2);
    // The padding and two more pixels are left out at both ends, so that the dark border does not
    // count as a seam.
    const double inset = dp(StakeSelector::TILE_PADDING) + 2;
    QList<int> seams;
    for (int x = static_cast<int>(box.left() + inset); x < box.right() - inset; ++x) {
        if (qRed(frame.pixel(x, y)) < 0x90) // the dark track between the warm stripes
            seams << x;
    }
    EXPECT_THAT(seams, testing::IsEmpty());
}

TEST_F(PlayRoutines, ARankBadgeFliesOverTheWholeBarAndLeavesItOnceItHides)
{
    launchRoutine("testRCG");
    RCGBar* bar = findShown<RCGBar>();
    ASSERT_TRUE(bar);
    const auto badges = [bar] {
        return std::ranges::count_if(bar->children(),
                                     [](const auto& child) { return dynamic_cast<RCGPopUp*>(child.get()) != nullptr; });
    };
    EXPECT_EQ(badges(), 0);
    // The count stays at 1 after the second tap too: the new badge takes the former one's place.
    for (const char* rank : {"2nd", "1st"}) {
        pilot.tap(rank);
        pilot.nextFrame();
        // The last child is drawn on top, hence over the whole bar.
        EXPECT_TRUE(dynamic_cast<RCGPopUp*>(bar->children().back().get())) << rank;
        EXPECT_EQ(badges(), 1) << rank;
    }
    pilot.wait(5);
    EXPECT_EQ(badges(), 0);
}

TEST_F(PlayRoutines, TheRaceBarsStepsWrapAroundAtTheEnd)
{
    launchRoutine("testRCG");
    RCGBar* bar = findShown<RCGBar>();
    ASSERT_TRUE(bar);
    const auto firstRow = [&](const QString& label) {
        // The local player's row comes first, so its buttons are the first of each label.
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            // FAIL() needs a lambda that returns void, so the comma runs both calls and returns
            // what the wait does.
            if (seen.text() == label)
                return pilot.tap(seen.box.center()), pilot.wait(1);
        }
        FAIL() << "No " << label.toStdString();
    };
    for (int i = 0; i < 4; ++i)
        firstRow("+3");
    // Four steps of 3 would add up to 12, but the score reads 10.
    EXPECT_EQ(bar->getPlayerScore(), 10) << "The bar keeps every score within its range";
    // One more step from the end starts over and reads 1; two steps back then read 0, not -1.
    firstRow("+1");
    EXPECT_EQ(bar->getPlayerScore(), 1);
    firstRow("-1");
    firstRow("-1");
    EXPECT_EQ(bar->getPlayerScore(), 0);

    pilot.tap("Start");
    pilot.wait(0.5);
    shot("routine-rcg");
    EXPECT_FALSE(pilot.find("Start")->canBeTouched());
    pilot.wait(30);
    EXPECT_TRUE(pilot.find("Start")->canBeTouched()) << "The first turn to end stops the replay";
}

TEST_F(PlayRoutines, AnEndOfTurnPopUpGoesAwayByItself)
{
    launchRoutine("testPlayScreenPopUp");
    const auto isEndPopUp = [](const ui::ObjectPtr& popUp) { return dynamic_cast<PlayPopUp*>(popUp.get()) != nullptr; };
    pilot.tap("Test");
    pilot.wait(0.5);
    // Half a second after the tap the pop-up is up; two seconds later it has closed without a
    // touch.
    EXPECT_EQ(popUpsOf(isEndPopUp), 1);
    shot("routine-play-pop-up");
    pilot.wait(2);
    EXPECT_EQ(popUpsOf(isEndPopUp), 0);
}

} // namespace

} // namespace brivio
