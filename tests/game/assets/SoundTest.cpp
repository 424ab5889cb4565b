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

} // namespace

} // namespace brivio
