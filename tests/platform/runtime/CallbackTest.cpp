/*
 * Checks how callbacks are delivered by event dispatchers, timers, posted calls and the main loop,
 * and when they stop. Recorder is both the owner that callbacks are tied to and the log they write
 * to, so one string shows which of them ran and in what order. Where a Sandbox exists, time moves
 * only through advance(), which also delivers posted calls; the loop test instead runs runLoop()
 * until a signal ends it.
 */
#include "platform/runtime/Guard.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Timer.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace runtime;
using namespace std::chrono_literals;

namespace {

constexpr EventType<int> SCORED{"Scored"};

struct Recorder : Owner {
    void number(int value) { heard += std::to_string(value); }
    void mark() { heard += '!'; }

    std::string heard;
};

TEST(Events, ListenersRunInOrderAndTheSameOneOnlyOnce)
{
    EventDispatcher bus;
    Recorder recorder;
    // The second pass registers number and mark again without effect, whereas each lambda counts
    // as a new listener. Hence "1!ab", with both letters but one digit and one mark.
    for (const char letter : {'a', 'b'}) {
        bus.addEventListener(SCORED, &recorder, &Recorder::number);
        bus.addEventListener(SCORED, &recorder, &Recorder::mark);
        bus.addEventListener(SCORED, &recorder, [&recorder, letter] { recorder.heard += letter; });
    }
    bus.dispatchEventWith(SCORED, 1);
    bus.removeEventListener(SCORED, &recorder, &Recorder::mark);
    bus.dispatchEventWith(SCORED, 2);
    EXPECT_EQ(recorder.heard, "1!ab2ab");
}

TEST(Events, ADispatchSurvivesWhateverItsListenersDo)
{
    auto bus = std::make_unique<EventDispatcher>();
    auto destroyed = std::make_unique<Recorder>();
    Recorder removed;
    Recorder added;
    Recorder kept;
    // This listener is registered first, so it changes everything while the other listeners of the
    // same dispatch are still due. Those whose owner is gone or that were removed must be skipped,
    // a new one must wait, and the kept one must still hear the 7 although the dispatcher itself
    // is destroyed.
    bus->addEventListener(SCORED, forever(), [&] {
        destroyed.reset();
        bus->removeEventListeners(&removed);
        bus->addEventListener(SCORED, &added, &Recorder::mark);
        bus.reset();
    });
    for (Recorder* each : {destroyed.get(), &removed, &kept})
        bus->addEventListener(SCORED, each, &Recorder::number);

    bus->dispatchEventWith(SCORED, 7);
    EXPECT_EQ(removed.heard + added.heard, "");
    EXPECT_EQ(kept.heard, "7");
}

TEST(Owner, CallbacksEndWithTheLifetimeTheyWereGivenIn)
{
    const test::Sandbox sandbox;
    Recorder recorder;
    const std::function<void(int)> before = recorder.bind(&Recorder::number);
    Timer::after(1s, &recorder, &Recorder::mark);
    before(1);
    // Renewing ends the callback bound before it and the pending timer, while the recorder itself
    // lives on. A callback bound afterwards works, so 1 and 3 are heard but neither 2 nor the
    // mark.
    recorder.renewLifetime();
    before(2);
    recorder.bind (&Recorder::number)(3);
    sandbox.advance(2s);
    EXPECT_EQ(recorder.heard, "13");
}

TEST(Timer, FiresInOrderAtItsOwnMomentAndAnErrorEndsOnlyItsCallback)
{
    const test::Sandbox sandbox;
    Recorder recorder;
    const Timer counted = Timer::every(10ms, 3, &recorder, &Recorder::number);
    Timer::after(15ms, &recorder, [] { throw Error("Broken"); });
    // Although advance() jumps a whole day, the clock must read exactly 25 ms past launch inside
    // this callback.
    Timer::after(25ms, &recorder, [&] { recorder.heard += Clock::now() == sandbox.launchDate + 25ms ? "t" : "?"; });
    Timer endless = Timer::every(40ms, Timer::endless, &recorder, [&](int tick) {
        recorder.heard += 'e';
        if (tick == 2)
            endless.stop();
    });
    post(&recorder, &Recorder::mark);
    EXPECT_EQ(recorder.heard, "");

    test::expectUncaughtErrors(1);
    sandbox.advance(24h);
    // The posted mark comes first, then ticks at 10 and 20 ms, "t" at 25, the third tick at 30,
    // and "e" at 40 and 80. The throw at 15 ms disturbs none of them.
    EXPECT_EQ(recorder.heard, "!12t3ee");
    EXPECT_FALSE(counted.isRunning());
}

TEST(Loop, DeliversLifecycleChangesOnceAndEndsCleanlyOnASignal)
{
    Recorder recorder;
    Lifecycle::events().addEventListener(Lifecycle::DEACTIVATE, &recorder, [&] { recorder.heard += 'd'; });
    Lifecycle::events().addEventListener(Lifecycle::EXITING, &recorder, [&] {
        recorder.heard += 'x';
        // Posted while the loop is ending, this mark is not delivered, so the log ends with "x".
        post(&recorder, &Recorder::mark);
    });
    Lifecycle::deactivate();
    Lifecycle::deactivate();
    Timer::after(5ms, &recorder, [] { std::raise(SIGTERM); });

    runLoop();
    EXPECT_EQ(recorder.heard, "dx");
}

} // namespace
