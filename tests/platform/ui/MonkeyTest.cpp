/*
 * Tests the random tapping itself: that it goes on while there is something to touch, reports
 * where it failed, and gets back to the start when its steps are done. Failures arrive as
 * exceptions, which failureOf() turns into text to compare.
 */
#include "platform/display/Quad.h"
#include "platform/display/StageTest.h"
#include "platform/runtime/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUps.h"

using namespace ui;

namespace {

using MonkeyTest = test::StageTest;

/// A button that covers the whole stage, so that any tap reaches it.
Ptr<Button> wholeStageButton(display::Stage& stage)
{
    const auto button = stage.add<Button>();
    button->setSkins({.up = make<display::Quad>(640, 960)});
    return button;
}

// Returns the error's message, or an empty string if all steps went well.
std::string failureOf(pilot::Pilot& pilot, int steps)
{
    try {
        pilot.monkey(steps, 7);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST_F(MonkeyTest, GoesOnWhileTheresAButtonAndNamesTheStepThatFails)
{
    const auto button = wholeStageButton(stage);
    int taps = 0;
    button->onTriggered(this, [&] {
        if (++taps == 20)
            throw runtime::Error("Twentieth tap");
    });
    test::expectUncaughtErrors(1);
    EXPECT_THAT(failureOf(pilot, 1000),
                testing::MatchesRegex("At step [0-9]+, (touch|tap) .*uncaught error: Twentieth tap"));
    // The run ends with the failing tap, far short of its 1000 steps.
    EXPECT_EQ(taps, 20);
}

TEST_F(MonkeyTest, CallsAScreenWithoutAButtonStuckAfterAWhile)
{
    stage.add<display::Quad>(640, 960);
    EXPECT_THAT(failureOf(pilot, 2000), testing::HasSubstr("no button to touch for 180 s"));

    const auto button = wholeStageButton(stage);
    EXPECT_EQ(failureOf(pilot, 500), "");
}

TEST_F(MonkeyTest, MakesForTheStartAtTheEndAndNamesAPopUpThatHoldsThePlayer)
{
    for (const bool closes : {true, false}) {
        const auto popUp = PopUps::add(make<Button>("OK"));
        popUp->setSkins({.up = make<display::Quad>(100, 50)});
        // Captured weakly, as a button whose own listener held it would never be freed.
        if (closes)
            popUp->onTriggered(this, [shown = std::weak_ptr(popUp)] { PopUps::dismiss(shown.lock()); });
        // Three steps suffice, since the way out is sought after the last one.
        const std::string failure = failureOf(pilot, 3);
        if (closes)
            EXPECT_EQ(failure, "");
        else
            EXPECT_THAT(failure, testing::HasSubstr("under Button after 60 back keys and taps there, cannot get out"));
        EXPECT_EQ(PopUps::all().empty(), closes);
        // Clears away the pop-up that stayed open, so it can't block later rounds.
        PopUps::dismiss(popUp);
    }
}

} // namespace
