/*
 * Plays whole duels, challenges, tournament weeks and content changes through the game's own
 * services against a server in the same process, and checks coins, ratings and states on the way.
 * One test acts for several players in turn: switchTo() changes the player, and what one of them
 * did must then show up for the other. Time passes only where the sandbox clock is advanced, so
 * deadlines of minutes, days or a week are crossed at once. The steps depend on each other, as
 * balances and ratings carry on from one game to the next.
 */
#include "game/data/Challenges.h"
#include "game/data/HeadsUps.h"
#include "game/data/Themes.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/service/ChallengeService.h"
#include "game/service/HeadsUpService.h"
#include "game/service/TournamentService.h"
#include "server/InProcessTransport.h"
#include "server/client/DeviceFixture.h"

namespace brivio {
namespace {

using namespace std::chrono_literals;
using test::Sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

class HeadsUpAgreement : public DeviceFixture {
protected:
    // The opponent must already have an entry in ids; the series with the house stores one before
    // it opens a game against it. Binding the opponent and the theme leaves the remaining
    // arguments to await().
    Ref<HeadsUpGame> open(const QString& opponent, const QString& themeId)
    {
        return await<HeadsUpGame>(
            std::bind_front(HeadsUpService::createGame, ids[opponent], Themes::getThemeById(themeId)));
    }

    static Ref<HeadsUpGame> playable() { return HeadsUps::getVisiblePlayableGames().at(0); }
};

TEST_F(HeadsUpAgreement, ThroughAWinALossAndADraw)
{
    launch();
    local.server->setPremium("Bob", true);
    switchTo("Ann");
    playDuel(open("Bob", "history"), fast);

    switchTo("Bob");
    playDuel(playable(), steady);
    EXPECT_EQ(coins(), 100 + 2 * 5);
    // Bob's 1484 and Ann's 1516 below lie equally far from 1500: what one loses in the first duel
    // the other gains.
    EXPECT_EQ(rating(), 1484);
    playDuel(open("Ann", "music"), steady);

    switchTo("Ann", 16);
    // Ann won the duel, yet her coins are unchanged on her return, before she has seen the result.
    EXPECT_EQ(coins(), 100);
    const auto second = playable();
    seeResults(second->prevGame);
    // Seeing the result of the finished game must leave the next one in place, still playable.
    EXPECT_EQ(playable()->id, second->id);
    playDuel(playable(), fast);
    // Losing on one's own theme counts double, for both.
    EXPECT_EQ(rating(), 1516 + 30);
    playDuel(open("Bob", "football"), timedOut);

    switchTo("Bob", -30);
    seeResults(playable()->prevGame);
    const auto third = playable();
    playDuel(third, timedOut);
    EXPECT_TRUE(third->isDraw);
    // The two duels won by Ann, who opened this game and so comes first. The draw adds to neither
    // side.
    EXPECT_THAT(third->score, ElementsAre(2, 0));

    // Ann stands at 1546 and Bob at 1454. Under Elo rating a draw costs the stronger player
    // points, here 4.
    switchTo("Ann", -4);
    seeResults(HeadsUps::getVisibleGames().at(0));
    EXPECT_EQ(coins(), 100 + 20 + 20 + 2);
}

TEST_F(HeadsUpAgreement, ThroughALongSeriesWithTheHouse)
{
    launch();
    switchTo("Ann");
    // One duel here and two in each of sixteen rounds make 33, which passes the thirty turns.
    playDuel(await<HeadsUpGame>(std::bind_front(HeadsUpService::createQuickGame, Themes::getThemeById("flags"))), fast);
    // Long enough to run tickets down and up again, unlock achievements, and pass thirty turns.
    for (int round = 0; round < 16; ++round) {
        // Rounds 4, 9 and 14 wait an hour, the others a minute.
        Sandbox::advance(round % 5 == 4 ? 1h : 1min);
        HeadsUps::update({}, failTest, true);
        settle();
        expectAgreement(playable()->prevGame->getEloRatingDiff(GameData::player));
        seeResults(playable()->prevGame);
        const auto game = playable();
        playDuel(game, round % 3 == 2 ? timedOut : steady);
        // The house answers under a player id that is known only from its game, where it comes
        // first as the one who opened it.
        ids["house"] = game->players[0]->id;
        playDuel(open("house", round % 2 ? "animals" : "movies"), steady);
    }
}

// Walks a challenge with a stake of 30 through its possible ends. Everyone starts with 100 coins,
// so a paid stake leaves 70, a won pot of 60 gives 130, and a returned stake gives 100 again.
class ChallengeAgreement : public DeviceFixture {
protected:
    ChallengeAgreement()
    {
        // Keeps the house from posting or taking challenges, so the lists hold just what Ann and
        // Bob do, and taking element 0 or expecting an empty list is reliable.
        local.configure("HOUSE_OPEN_CHALLENGES", "0");
        local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[9999999, 9999999]");
        launch();
        switchTo("Ann");
    }

    // Takes the stake off the device's coins and caches the challenge before the agreement check,
    // which must see both done.
    Ref<ChallengeGame> stake(const Ref<ChallengeGame>& challenge)
    {
        GameData::spendCoins(challenge->stake);
        Challenges::cache(challenge);
        expectAgreement();
        return challenge;
    }

    Ref<ChallengeGame> create()
    {
        return stake(await<ChallengeGame>(
            std::bind_front(ChallengeService::createChallenge, Themes::getThemeById("science"), 30)));
    }

    Ref<ChallengeGame> postAndTakeAsBob()
    {
        playDuel(create(), steady);
        switchTo("Bob");
        return stake(
            await<ChallengeGame>(std::bind_front(ChallengeService::pickUpChallenge, Challenges::challenges().at(0))));
    }

    // For a challenge whose end the player has yet to see. The state is read before seeResults(),
    // because afterwards the challenge has to be gone from the player's list.
    void collect(ChallengeState state, int expectedCoins)
    {
        refreshHome();
        const auto challenge = Challenges::playerChallenges().at(0);
        EXPECT_EQ(Challenges::getState(challenge), state);
        seeResults(challenge);
        expectDone(expectedCoins);
    }

    void expectDone(int expectedCoins)
    {
        refreshHome();
        EXPECT_THAT(Challenges::playerChallenges(), IsEmpty());
        EXPECT_EQ(coins(), expectedCoins);
    }
};

TEST_F(ChallengeAgreement, WonByTheTaker)
{
    playDuel(postAndTakeAsBob(), fast);
    // The taker plays last and sees the outcome at once, so nothing is left to collect; the
    // creator learns of it after coming back.
    expectDone(130);
    switchTo("Ann", -16);
    collect(ChallengeState::FINISHED, 70);
}

TEST_F(ChallengeAgreement, LostByTheTaker)
{
    playDuel(postAndTakeAsBob(), timedOut);
    expectDone(70);
    switchTo("Ann", 16);
    collect(ChallengeState::FINISHED, 130);
}

TEST_F(ChallengeAgreement, PlayedFasterButAfterTheLock)
{
    const auto challenge = postAndTakeAsBob();
    // Eleven minutes are past the lock, so even the faster answer loses, with the same coins and
    // rating change as a time-out.
    Sandbox::advance(11min);
    playDuel(challenge, fast);
    expectDone(70);
    switchTo("Ann", 16);
    collect(ChallengeState::FINISHED, 130);
}

TEST_F(ChallengeAgreement, AbandonedByTheTaker)
{
    postAndTakeAsBob();
    Sandbox::advance(11min);
    collect(ChallengeState::EXPIRED, 70);
    // Ann wins the pot, but without a played duel no rating change is expected.
    switchTo("Ann");
    collect(ChallengeState::FINISHED, 130);
}

TEST_F(ChallengeAgreement, MissedThenAbandonedByItsCreator)
{
    playDuel(create(), timedOut);
    expectDone(70);
    create();
    Sandbox::advance(11min);
    // The second stake comes out of the 70 coins left from the first: 70 - 30 = 40. Neither
    // challenge reaches Bob, since their creator never completed a valid round.
    collect(ChallengeState::EXPIRED, 40);
    switchTo("Bob");
    EXPECT_THAT(Challenges::challenges(), IsEmpty());
}

TEST_F(ChallengeAgreement, Overdue)
{
    playDuel(create(), steady);
    Sandbox::advance(73h);
    // Nobody took the challenge within 73 hours, so the stake comes back.
    collect(ChallengeState::OVERDUE, 100);
    switchTo("Bob");
    EXPECT_THAT(Challenges::challenges(), IsEmpty());
}

using TournamentAgreement = DeviceFixture;

TEST_F(TournamentAgreement, ThroughACupAndTheEndOfTheWeek)
{
    launch();
    switchTo("Bob");
    await<HeadsUpGame>(std::bind_front(HeadsUpService::createGame, ids["Ann"], Themes::getThemeById("music")));
    switchTo("Ann");
    for (const Millis pace : {fast, fast, fast, timedOut})
        playNextStep(pace);
    // The time-out leaves Ann at the start of 0.2. Three fast steps then pass 0.2.0, 0.2.1 and
    // 0.2.2, which becomes her best.
    EXPECT_EQ(Tournaments::getNextStep()->toString(), "0.2.0");
    for (const Millis pace : {fast, fast, fast})
        playNextStep(pace);
    EXPECT_EQ(Tournaments::getBestStep()->toString(), "0.2.2");
    EXPECT_EQ(coins(), 100 + 15 + 20 + 20 + 20 + 30 + 250);

    switchTo("Bob");
    playNextStep(fast);
    // Bob has taken one step, so Ann's best still leads the ranking he sees.
    EXPECT_EQ(Tournaments::currentPlayerWeek()->rankings.at(0)->step->toString(), "0.2.2");

    // Read before the clock moves, as the finished week is later asked for by this date.
    const auto ended = Tournaments::currentPlayerWeek()->weekStartDate;
    Sandbox::advance(std::chrono::days(7));
    for (const auto& [username, medals] : {std::pair("Ann", 1), std::pair("Bob", 0)}) {
        switchTo(username);
        // The device stays on the old week until newWeekStarted() gets the current one; only then
        // do the date move by seven days and the ladder begin again at 0.0.0.
        EXPECT_EQ(Tournaments::currentPlayerWeek()->weekStartDate, ended);
        const auto results = await<PlayerTournamentWeek>(std::bind_front(TournamentService::finishedWeek, ended));
        EXPECT_THAT(results->wonMedals, ElementsAre(medals, 0, 0));
        Tournaments::newWeekStarted(await<TournamentWeek>(TournamentService::getCurrentWeek));
        refreshHome();
        EXPECT_EQ(Tournaments::currentPlayerWeek()->weekStartDate, *ended + std::chrono::days(7));
        EXPECT_EQ(Tournaments::getNextStep()->toString(), "0.0.0");
        playNextStep(steady);
    }
}

TEST_F(TournamentAgreement, ThroughAFreeReplayAndUpTheWholeLadder)
{
    // The first text is a regular expression, hence the escaped plus signs; the replacement is
    // literal. The edit comes before launch().
    local.edit("tournament.txt", "NS\\+15 RF\\+5 N N", "NS+15 N N RF+5");
    launch();
    switchTo("Ann");
    playNextStep(timedOut);
    // A step lost by time-out can be repeated without a fee.
    EXPECT_EQ(Tournaments::getNextStepFee(), 0);
    // The bound of 80 ends the loop if the top medal is never reached. At two minutes a step that
    // is under three hours, well within one week.
    for (int played = 0; played < 80 && Tournaments::getPlayerMedal() < 2; ++played) {
        // Now and then at a pace that lands among the house players.
        playNextStep(played % 4 == 3 ? 5s : fast);
        Sandbox::advance(2min);
    }
    // Medals count from 0, so medal 2 is the third entry. The lower two stay at 0: only the
    // highest medal of the week is held.
    EXPECT_THAT(Tournaments::currentPlayerWeek()->wonMedals, ElementsAre(0, 0, 1));
    EXPECT_EQ(Tournaments::getNextStep()->toString(), "2.0.0");
}

using ContentAgreement = DeviceFixture;

TEST_F(ContentAgreement, ARunningGameTakesUpEditsAfterARestart)
{
    launch();
    switchTo("Ann");
    local.edit("texts/common.txt", "^STD_OK \\| OK", "STD_OK | Righto");
    local.edit("themes.txt", "^music .*", "");
    local.edit("themes.txt", "\\| 0 \\| Movies", "| 0 | Films");
    local.configure("SHAKE_THEMES_PRICE_COINS", "7");
    local.start();
    // The transport in use was made for the server before the restart, so a new one has to be set
    // or the device would not reach the edited content.
    runtime::HttpExchange::setTransport(std::make_shared<server::InProcessTransport>(local.server));

    refreshHome();
    EXPECT_EQ(getLS("STD_OK"), "Righto");
    // The edit replaced the theme's line with nothing, so looking it up gives null, not an old
    // copy.
    EXPECT_EQ(Themes::getThemeById("music"), nullptr);
    EXPECT_EQ(Themes::getThemeById("movies")->name, "Films");
    EXPECT_EQ(GameData::getShakeThemePrice(), 7);
}

} // namespace
} // namespace brivio
