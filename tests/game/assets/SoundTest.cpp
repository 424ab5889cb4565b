/*
 * Checks the sample data of the game's sounds, then how playback keeps time. The manager test
 * drives several sounds through background and foreground, and the unit test drives single sounds
 * through pause, resume and stop. Time passes by advancing the sandbox, so ends can be pinned to
 * the millisecond.
 */
#include "game/art/SoundBank.h"
#include "game/assets/SoundManager.h"
#include "platform/runtime/Lifecycle.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace brivio {

namespace {

using namespace std::chrono_literals;

TEST(Sounds, AreAudibleUnclippedAndFreeOfClicksAtTheirEnds)
{
    EXPECT_EQ(art::soundNames().size(), 30);
    for (const QString& name : art::soundNames()) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<float>& samples = art::sound(name)->samples;
        EXPECT_GT(std::ranges::max(samples), 0.2);
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 1);
        const bool loops = name == RCGReplaySnd.name;
        // A looping sound must join its own start, so its last sample is held against its first.
        // Other sounds have to begin at exactly 0 and fade to within 0.001 of it.
        EXPECT_NEAR(samples.back(), loops ? samples.front() : 0, loops ? 0.02 : 0.001);
        EXPECT_TRUE(loops || samples.front() == 0);
    }
    EXPECT_EQ(art::sound(PlayScreenLastSecondsSnd.name)->length(), 5s);
}

TEST(SoundManager, PausesInTheBackgroundAndForgetsWhatHasEndedOrBeenStopped)
{
    const test::Sandbox sandbox;
    SoundManager::init();
    const auto ticking = SoundManager::play(PlayScreenLastSecondsSnd, 0.6);
    const auto looped = SoundManager::play(RCGReplaySnd, 1, true);
    EXPECT_DOUBLE_EQ(ticking->volume(), 0.3);

    // The minute in the background does not count: 3 s + 1999 ms leaves the five second sound 1 ms
    // short of its end.
    sandbox.advance(3s);
    runtime::Lifecycle::deactivate();
    sandbox.advance(60s);
    runtime::Lifecycle::activate();
    sandbox.advance(1999ms);
    EXPECT_EQ(SoundManager::units(), (std::vector{ticking, looped}));
    sandbox.advance(1ms);
    EXPECT_EQ(SoundManager::units(), std::vector{looped});
    looped->stop();
    EXPECT_TRUE(SoundManager::units().empty());

    SoundManager::setEnabled(false);
    EXPECT_FALSE(SoundManager::play(ButtonDefaultSnd));
}

TEST(SoundUnit, GoesOnFromWhereItWasPausedAndNeverRestartsOnceStopped)
{
    const test::Sandbox sandbox;
    int ends = 0;
    const auto countEnds = [&ends](SoundUnit&) { ++ends; };
    const runtime::Millis length = art::sound(PlayScreenLastSecondsSnd.name)->length();

    SoundUnit stopped(PlayScreenLastSecondsSnd, {});
    stopped.onComplete = countEnds;
    stopped.stop();
    stopped.pause();
    stopped.resume();
    sandbox.advance(length * 2);
    EXPECT_FALSE(stopped.isPlaying());

    SoundUnit paused(PlayScreenLastSecondsSnd, {});
    paused.onComplete = countEnds;
    sandbox.advance(1s);
    paused.pause();
    sandbox.advance(1s);
    // A second pause must not move the held position: 1 s has been played, so length - 1 s remains
    // however long the pause lasts. The count of 0 below also covers the stopped unit.
    paused.pause();
    sandbox.advance(60s);
    paused.resume();
    sandbox.advance(length - 1s - 1ms);
    EXPECT_EQ(ends, 0);
    sandbox.advance(1ms);
    EXPECT_EQ(ends, 1);

    SoundUnit looped(RCGReplaySnd, {.loop = true});
    looped.onComplete = countEnds;
    sandbox.advance(art::sound(RCGReplaySnd.name)->length() * 3);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_EQ(ends, 1);
}

} // namespace

} // namespace brivio
