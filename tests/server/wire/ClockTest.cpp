/*
 * Checks that the server's time goes on forward when the clock beneath it is set back, during play
 * and across a restart. The first two tests move the manual clock under a running server and look
 * at the dates it sends; the last drives a ForwardClock with a wall and a steady time of its own.
 */
#include "game/model/TicketsRegen.h"
#include "server/Context.h"
#include "server/ForwardClock.h"
#include "server/wire/ServerTest.h"

namespace brivio::server::test {
namespace {

using Clock = ServerTest;

TEST_F(Clock, AClockThatStepsBackDuringPlayTakesNothing)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const auto challenge = createChallenge(ann, 10);
    bob.play(openHeadsUp(bob, ann), 20);
    const auto before = ann.update();
    runtime::ManualClock::advance(5min);

    // A time sync sets the server's clock an hour back.
    runtime::ManualClock::start(runtime::Clock::now() - 1h);
    // Of the 300 s that passed, 297 are counted.
    const auto after = ann.update();
    // The server's clock goes on, a hundredth slower.
    EXPECT_EQ(after->serverDate.value(), before->serverDate.value() + 5min - 3s);
    // What changes now is still newer than what the device last saw.
    runtime::ManualClock::advance(1s);
    ann.play(headsUps(ann).front(), 10);
    EXPECT_EQ(headsUps(bob, after->serverDate.value()).size(), 1U);

    // Ann's challenge lock and Bob's ticket regeneration end when they should, not an hour later.
    runtime::ManualClock::advance(6min);
    const auto lapsed = ann.list<ChallengeGame>("ChallengeService/getPlayerChallenges", {nullptr});
    ASSERT_EQ(lapsed.size(), 1U);
    EXPECT_EQ(lapsed[0]->id, challenge->id);
    EXPECT_TRUE(lapsed[0]->finishedAt.has_value());
    const auto update = bob.update();
    server->transact([&](Context& context) {
        const TicketsRegen regen = TicketsRegen::configured(false, context);
        const TicketBalance balance{update->player->tickets, update->player->ticketsRegenStartedAt};
        EXPECT_LE(balance.regenStartedAt.value_or(Date()), update->serverDate.value());
        EXPECT_EQ(regen.getAvailableTickets(balance, *update->serverDate), regen.regenMax());
    });
}

TEST_F(Clock, ARestartAfterTheClockSteppedBackGoesOnFromTheLatestMomentNoted)
{
    const Caller ann = newPlayer("Ann");
    const Date noted = ann.update()->serverDate.value();
    // The clock alone would now give an hour before the noted date, so the restarted server has to
    // take its start from what it stored.
    runtime::ManualClock::start(runtime::Clock::now() - 1h);
    start();
    EXPECT_GE(ann.update()->serverDate.value(), noted);
}

TEST(ForwardClock, RunsAHundredthSlowerAfterAStepBackHoweverOftenItIsRead)
{
    // Each spacing covers the same 100 s, in 10,000 readings or in 100. At 10 ms a reading is
    // worth 9.9 ms; cut to 9 each time, the sum would be 90 s instead of 99.
    for (const Millis spacing : {10ms, 40ms, 250ms, 1000ms}) {
        Date wall{std::chrono::milliseconds(1'800'000'000'000)};
        Millis steady{0};
        ForwardClock clock([&] { return wall; }, [&] { return steady; });
        const Date before = clock.now();
        wall -= 1h;
        // The wall stays almost an hour behind throughout, so the clock never catches up and runs
        // slower to the end.
        for (int call = 0; call < 100s / spacing; ++call) {
            wall += spacing;
            steady += spacing;
            (void)clock.now();
        }
        EXPECT_EQ(clock.now() - before, 99s) << spacing.count();
    }
}

} // namespace
} // namespace brivio::server::test
