/*
 * Tests timed calls, tweens and frame clips, mostly by the order in which notes land in a log.
 * Some tests advance a clock by hand, in one large step, while others let the pilot run the stage
 * frame by frame. The two differ in what they prove: a large step must still run everything at its
 * own moment, and a stage must pass time on to the clocks attached to it.
 */
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"
#include "platform/display/StageTest.h"

using namespace display;

namespace {

class AnimatorTest : public test::StageTest {
protected:
    Animator clock{this};
};

TEST_F(AnimatorTest, OneBigStepRunsEverythingInTimeOrder)
{
    Animator inner(this);
    inner.attach(clock);
    inner.after(2.5, note("inner"));
    clock.after(3, note("three"));
    // The chained delay counts from second 1, when its callback is due, and not from the end of
    // the big step. In order: tick at 1.4, chained at 2, inner at 2.5, tick at 2.8, three at 3.
    // The call at 20 lies beyond the step.
    clock.after(1, [&] { clock.after(1, note("chained")); });
    clock.every(1.4, 2, note("tick"));
    clock.after(20, note("late"));

    clock.advanceTime(12);
    EXPECT_EQ(takeLog(), "tick chained inner tick three");
}

TEST_F(AnimatorTest, AZeroDelayWaitsForTheNextStep)
{
    const std::function<void()> again = [&] {
        log << "step";
        clock.after(0, again);
    };
    // A negative delay acts as zero.
    clock.after(-1, again);
    EXPECT_EQ(takeLog(), "");
    // Each step runs the call once, although it asks for itself again at once and five seconds
    // pass. Running it within the same step would never end. A step of zero length counts as a
    // step too.
    clock.advanceTime(5);
    clock.advanceTime(0);
    EXPECT_EQ(takeLog(), "step step");
}

TEST_F(AnimatorTest, ATweenReadsItsStartValuesAfterItsDelay)
{
    const auto quad = make<Quad>(10, 10);
    clock.tween(quad, 1, {.x = 100, .onComplete = note("first")});
    clock.tween(quad, 2,
                {.x = 200, .ease = Ease::In, .delay = 1, .onStart = note("start"), .onComplete = note("second")});

    clock.advanceTime(2);
    // The second tween begins at second 1, from the 100 that the first one reached. Halfway, its
    // easing has covered an eighth: 100 + 100 / 8. Had it read its start when it was made, it
    // would stand at 25.
    EXPECT_DOUBLE_EQ(quad->x(), 112.5);
    clock.advanceTime(9);
    EXPECT_EQ(quad->x(), 200);
    EXPECT_EQ(takeLog(), "first start second");
}

TEST_F(AnimatorTest, ALoopStartsOverAndAnInstantTweenCompletes)
{
    const auto quad = make<Quad>(10, 10);
    clock.tween(quad, 0.4, {.rotation = 1, .loop = true});
    clock.tween(quad, -1, {.scale = 3, .onComplete = note("done")});
    clock.advanceTime(0.9);
    // Two full turns take 0.8 seconds, and the 0.1 left is a quarter of the third.
    EXPECT_NEAR(quad->rotation(), 0.25, 1e-9);
    EXPECT_EQ(quad->scaleY(), 3);
    EXPECT_EQ(takeLog(), "done");
}

TEST_F(AnimatorTest, ACallbackMayPurgeOrDestroyItsClock)
{
    auto doomed = std::make_unique<Animator>(this);
    // The clock goes away while it runs its own callback, and the other call due at that moment
    // must not follow.
    doomed->after(1, [&] { doomed.reset(); });
    doomed->after(1, note("destroyed"));
    clock.after(1, [&] {
        // Drops "purged", which is due at the same moment, but not what is added after the purge.
        clock.purge();
        clock.after(1, note("kept"));
    });
    clock.after(1, note("purged"));
    pilot.wait(3);
    EXPECT_EQ(takeLog(), "kept");
}

TEST_F(AnimatorTest, TimeStandsStillForADetachedClockAndAStoppedStage)
{
    clock.after(1, note("fired"));
    clock.detach();
    pilot.wait(5);
    clock.attach();
    stage.stop();
    pilot.wait(5);
    stage.start();
    // Neither wait of five seconds counted, so the call still has its whole second to go: 0.9 is
    // too short, and 0.2 more is enough.
    pilot.wait(0.9);
    EXPECT_EQ(takeLog(), "");
    pilot.wait(0.2);
    EXPECT_EQ(takeLog(), "fired");
}

TEST_F(AnimatorTest, DisposingAnObjectFromItsTweenEndsAllItsAnimations)
{
    Object& quad = *stage.add<Quad>(10, 10);
    // The first update disposes of the object, which must also silence the delayed call and the
    // frame callback, though neither belongs to this tween.
    quad.tween(1, {.x = 5, .onUpdate = [&quad] { quad.dispose(); }, .onComplete = note("tween")});
    quad.after(0.5, note("call"));
    quad.everyFrame(note("frame"));
    pilot.wait(2);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(AnimatorTest, AnErrorEndsOnlyItsCallback)
{
    // Announces the error beforehand, since it surfaces as an uncaught one and not from
    // advanceTime().
    test::expectUncaughtErrors(1);
    clock.after(1, [] { throw std::runtime_error("expected"); });
    clock.after(1, note("next"));
    clock.advanceTime(2);
    EXPECT_EQ(takeLog(), "next");
}

TEST_F(AnimatorTest, AClipHoldsEachFrameForItsDurationAndItsCopiesPlayApart)
{
    const auto texture = Texture::fromImage(QImage(4, 4, QImage::Format_RGB32));
    const auto clip =
        make<FrameClip>(std::vector<FrameClip::Frame>{{texture}, {texture, 1, note("sound")}, {texture}}, 10);
    const auto copy = clip->clone();
    clip->setLoop(false);
    clip->addEventListener(COMPLETE, this, note("complete"));
    clip->play(clock);

    // The first frame lasts 0.1 seconds at a rate of 10, and the second has its own duration of 1,
    // so it shows from 0.1 to 1.1.
    clock.advanceTime(1.05);
    EXPECT_EQ(clip->currentFrame(), 1);
    clock.advanceTime(5);
    // Without looping, the clip stays on its last frame. The copy was not played and remains on
    // its first.
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(copy->currentFrame(), 0);
    EXPECT_EQ(takeLog(), "sound complete");
}

} // namespace
