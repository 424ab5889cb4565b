/*
 * Checks coins, tickets and premium status, above all how tickets come back over time. A ticket
 * balance is a count with an optional start date, and while that date is set the available tickets
 * are worked out from the time passed. Without premium the cap is 5, the first ticket returns
 * after 600'000 ms and later ones after 1'200'000 ms each. The clock is moved by hand, so counts
 * can be read to the millisecond on both sides of a cycle end.
 */
#include "game/backend/ServerDate.h"
#include "game/data/Achievements.h"
#include "game/data/Themes.h"
#include "game/data/Tickets.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using testing::ElementsAre;

class Wallet : public SignedInFixture {
protected:
    void regenerateFrom(int tickets)
    {
        // The balance is set directly on the player, so updatePlayer must follow to rebuild the
        // regeneration from it.
        ann->setTicketBalance({tickets, ServerDate::get()});
        Tickets::updatePlayer();
    }
};

TEST_F(Wallet, CoinsChangeWithTheirAmountsForTheStatistics)
{
    const auto events = listenTo(AppEvent::COINS_CHANGED);
    GameData::addCoins(10);
    GameData::addCoins(10, 4);
    // An amount of -1 for the statistics stands for the full amount, hence 10 in the second place
    // of the event.
    GameData::addCoins(10, -1, 0);
    // Adding nothing sends no event. Spending may go below zero: 100 + 30 - 200 = -70.
    GameData::addCoins(0);
    GameData::spendCoins(200);
    EXPECT_NE(errorOf([] { GameData::addCoins(-1); }), "");

    for (const auto& event : *events)
        outcomes << runtime::format("{0} {1} {2}", event.amount, event.earnedCoinsForStats,
                                    event.earnedCoinsForAnalytics);
    EXPECT_THAT(outcomes, ElementsAre("10 10 10", "10 4 4", "10 10 0", "-200 0 0"));
    EXPECT_EQ(ann->coins, -70);
    // Progress follows the statistics amounts, 10 + 4 + 10, and spending does not reduce it.
    EXPECT_EQ(Achievements::getProgressWith("EARN_COINS", "")->progress, 24);

    GameData::logout();
    EXPECT_EQ(errorOf([] { GameData::spendCoins(1); }), "No current player !");
    // Without a player even an amount of 0 is not covered.
    EXPECT_FALSE(GameData::hasEnoughCoins(0) || GameData::hasEnoughTickets(0));
}

TEST_F(Wallet, JostlesAndShakesArePaidAndReported)
{
    App::dispatchEventWith(AppEvent::QUESTION_JOSTLED, 2);
    App::dispatchEventWith(AppEvent::QUESTION_JOSTLED, 3);
    App::dispatchEventWith(AppEvent::THEMES_SHAKED);
    backend.answer();
    backend.answer();
    EXPECT_EQ(ann->coins, 100 - 10 - 0 - 7);
    EXPECT_EQ(backend.sent(), "jostleQuestion jostleQuestion shakeThemes");
}

TEST_F(Wallet, PremiumChangesPricesTicketsAndStatus)
{
    const auto theme = make<Theme>(nullptr, "theme", 9);
    ann->freeAvatarToken = 1;
    // The player counts as non-paying from 5 turns, while the free token, though set from the
    // start, becomes available only at the last step, with 10.
    for (const auto& [turns, isNonPaying, hasToken] :
         {std::tuple{4, false, false}, {5, true, false}, {10, true, true}}) {
        Achievements::cacheProgress(make<PlayerStatCriteriaProgress>("PLAY_TURNS", "", turns));
        EXPECT_EQ(GameData::isNonPayingUser(), isNonPaying);
        EXPECT_EQ(GameData::hasFreeAvatarCustomizationToken(), hasToken);
    }
    EXPECT_EQ(Themes::getThemePriceForCurrentPlayer(theme), 9);

    ann->isPremium = true;
    regenerateFrom(7);
    EXPECT_FALSE(GameData::isNonPayingUser());
    EXPECT_EQ(Themes::getThemePriceForCurrentPlayer(theme), 7);
    EXPECT_EQ(Tickets::getDateForMaxRegen(), at(600'000));
    // A cycle's tickets count one millisecond after its end, so the wait goes just past 600'000.
    wait(600'001);
    EXPECT_EQ(GameData::getAvailableTickets(), 10);
}

TEST_F(Wallet, EveryCycleEndIsAnnouncedWithItsTicket)
{
    App::addEventListener(AppEvent::TICKETS_CHANGED, [this] {
        outcomes << runtime::format("{0}@{1}", GameData::getAvailableTickets(), (ServerDate::get() - at(0)).count());
    });
    GameData::consumeTickets(3);
    // Three tickets are missing: 600'000 + 2 * 1'200'000 = 3'000'000.
    EXPECT_EQ(Tickets::getDateForMaxRegen(), at(3'000'000));
    wait(600'000);
    EXPECT_EQ(GameData::getAvailableTickets(), 2);
    // Rebuilding exactly at a cycle end must neither lose nor repeat the announcement due a
    // millisecond later.
    Tickets::updatePlayer();
    wait(9'000'000);
    EXPECT_THAT(outcomes, ElementsAre("2@0", "3@600001", "4@1800001", "5@3000001"));
    EXPECT_FALSE(Tickets::getNextRegenCycleEnd() || Tickets::getDateForMaxRegen());
}

TEST_F(Wallet, AtACycleEndTheCountdownTargetsTheNextEnd)
{
    regenerateFrom(2);
    // The waits add up to 599'999, 600'000, 600'001 and 1'800'000. At exactly 600'000 the next end
    // has already moved on while the count is still 2.
    for (const auto& [elapsed, available, nextEnd] :
         {std::tuple{599'999, 2, 600'000}, {1, 2, 1'800'000}, {1, 3, 1'800'000}, {1'199'999, 3, 3'000'000}}) {
        wait(elapsed);
        EXPECT_EQ(GameData::getAvailableTickets(), available) << (ServerDate::get() - at(0)).count();
        EXPECT_EQ(Tickets::getNextRegenCycleEnd(), at(nextEnd)) << (ServerDate::get() - at(0)).count();
    }
}

TEST_F(Wallet, PremiumStatusCountsFromTheNextRebuild)
{
    regenerateFrom(2);
    ann->isPremium = true;
    wait(300'001);
    // The running regeneration keeps its old pace and end, although the cap already reads 10.
    EXPECT_EQ(GameData::getAvailableTickets(), 2);
    EXPECT_EQ(Tickets::getDateForMaxRegen(), at(3'000'000));
    EXPECT_EQ(Tickets::getMaxRegenTickets(), 10);

    Tickets::updatePlayer();
    EXPECT_EQ(GameData::getAvailableTickets(), 4);
    EXPECT_EQ(Tickets::getDateForMaxRegen(), at(1'200'000));
}

TEST_F(Wallet, ACountAboveTheCapInARegenerationComesDownToTheCapAtTheNextCycleEnd)
{
    // As when the cap drops while a regeneration runs, since premium status has ended.
    regenerateFrom(7);
    // The count of 7 holds up to and including 600'000 ms and drops to 5 one millisecond later.
    for (const auto& [elapsed, available] : {std::pair{0, 7}, {599'999, 7}, {1, 7}, {1, 5}, {9'000'000, 5}}) {
        wait(elapsed);
        EXPECT_EQ(GameData::getAvailableTickets(), available) << (ServerDate::get() - at(0)).count();
    }
    GameData::consumeTickets(1);
    // The regeneration starts at the moment of spending, not at the earlier start date.
    EXPECT_EQ(ann->ticketBalance(), (TicketBalance{4, ServerDate::get()}));
}

TEST_F(Wallet, TheTimerStopsAtSignOut)
{
    GameData::consumeTickets(1);
    // Listening starts after the ticket is spent, so that change is not among the events.
    const auto events = listenTo(AppEvent::TICKETS_CHANGED);
    GameData::logout();
    wait(9'000'000);
    EXPECT_TRUE(events->empty());
}

TEST_F(Wallet, CreditsAndDebitsRespectARunningRegeneration)
{
    struct Case {
        TicketBalance before;
        int change;
        TicketBalance after;
        int available;
    };
    // The first two cycles take 600'000 + 1'200'000 ms, and the extra millisecond puts their
    // second end just in the past.
    const Date twoCyclesAgo = at(-1'800'001);
    // A running regeneration keeps its start date and the change goes to the stored count, which
    // may turn negative: 2 - 3 = -1 is stored, and the two regained tickets make 1 available. Once
    // the cap was reached the change applies to 5 instead, so 4 with one spent becomes 4 from now
    // on. At or above the cap no date is kept.
    const Case cases[] = {
        {{7}, -1, {6}, 6},
        {{5}, -2, {3, at(0)}, 3},
        {{2, twoCyclesAgo}, -3, {-1, twoCyclesAgo}, 1},
        {{2, twoCyclesAgo}, +1, {3, twoCyclesAgo}, 5},
        {{2, twoCyclesAgo}, +3, {5}, 5},
        {{4, twoCyclesAgo}, -1, {4, at(0)}, 4},
        {{4, twoCyclesAgo}, +2, {7}, 7},
        // A count above the cap in a running regeneration comes down to the cap at the first cycle end.
        {{7, twoCyclesAgo}, -1, {4, at(0)}, 4},
        {{7, at(-599'999)}, -1, {6}, 6},
    };
    for (const auto& [before, change, after, available] : cases) {
        ann->setTicketBalance(before);
        change > 0 ? GameData::addTickets(change) : GameData::consumeTickets(-change);
        EXPECT_EQ(ann->ticketBalance(), after) << before.tickets << ' ' << change;
        EXPECT_EQ(GameData::getAvailableTickets(), available);
    }
    ann->setTicketBalance({7, twoCyclesAgo});
    EXPECT_EQ(GameData::getAvailableTickets(), 5);
    EXPECT_NE(errorOf([] { TicketsRegen(1, {600, 0}, 5); }), "");
}

TEST_F(Wallet, TheServerClockIgnoresTheDevicesOwn)
{
    ServerDate::setReference(at(1'000'000));
    wait(5500);
    // Neither setting the device clock back nor an empty reference changes the result: 1'000'000 +
    // 5500 = 1'005'500.
    runtime::ManualClock::start(at(-99'000'000));
    ServerDate::setReference({});
    EXPECT_EQ(ServerDate::get(), at(1'005'500));
}

} // namespace

} // namespace brivio
