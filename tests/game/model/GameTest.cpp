/*
 * Checks the rules of games: who wins, what is paid, how ratings move and which tournament step
 * and fee come next. Tests build a game with the fixture's helpers, feed it turn times through
 * play and compare the getters with a table row. Times are milliseconds in the order of the
 * players, and TIMED_OUT marks a turn that missed the target. ann is the signed-in player, so
 * getters that take no player answer from her side.
 */
#include "game/backend/Backend.h"
#include "game/model/EloRating.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/Prices.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using GameRules = SignedInFixture;

TEST_F(GameRules, TheFasterTurnToTheTargetWinsAndIsPaid)
{
    // Both coin arrays are in the order ann, bob. A null winner stands for a draw.
    struct Case {
        std::vector<int> times;
        Ref<Player> winner;
        std::array<int, 2> headsUpCoins;
        std::array<int, 2> challengeCoins;
    };
    // Equal times go to the second player: 5000 against 5000 is bob's game, while 5000 against
    // 5001 is ann's. A heads-up pays 20 to the winner, 5 to the loser and 2 each on a draw; a
    // challenge pays 20, 0 and 10 each.
    const Case cases[] = {
        {{5000, 5001}, ann, {20, 5}, {20, 0}},
        {{5000, 5000}, bob, {5, 20}, {0, 20}},
        {{59'000, TIMED_OUT}, ann, {20, 5}, {20, 0}},
        {{TIMED_OUT, 59'000}, bob, {5, 20}, {0, 20}},
        {{TIMED_OUT, TIMED_OUT}, nullptr, {2, 2}, {10, 10}},
    };
    for (const auto& [times, winner, headsUpCoins, challengeCoins] : cases) {
        const auto headsUp = aHeadsUp("h", {ann, bob});
        const auto challenge = aChallenge("c", {ann, bob});
        play(*headsUp, times);
        play(*challenge, times);
        EXPECT_EQ(headsUp->winner, winner);
        EXPECT_EQ(headsUp->isDraw, !winner);
        EXPECT_EQ((std::array{headsUp->getEarnedCoins(ann), headsUp->getEarnedCoins(bob)}), headsUpCoins);
        EXPECT_EQ((std::array{challenge->getEarnedCoins(ann), challenge->getEarnedCoins(bob)}), challengeCoins);
        // The flag tells whether this very game counts in the score, so the two results differ by
        // one point after a win and by nothing after a loss or draw.
        EXPECT_EQ(headsUp->getPlayerScore(ann, true) - headsUp->getPlayerScore(ann, false), winner == ann ? 1 : 0);

        // Premium doubles what Prices pays for a heads-up, so 20 becomes 40, but leaves a
        // challenge alone. The flag stays set for the following rows, whose plain getEarnedCoins
        // checks therefore also show that the game itself ignores it.
        ann->isPremium = true;
        EXPECT_EQ(Prices::earnedCoins(*headsUp, ann), 2 * headsUpCoins[0]);
        EXPECT_EQ(Prices::earnedCoins(*challenge, ann), challengeCoins[0]);
    }
}

TEST_F(GameRules, AHeadsUpKnowsWhoseMoveItIs)
{
    const auto game = aHeadsUp("game", {ann, bob});
    EXPECT_EQ(game->getNextPlayer(), ann);
    // A single time plays the first turn only, so the game waits for bob and asking for its coins
    // throws.
    play(*game, {5000});
    EXPECT_EQ(game->getNextPlayer(), bob);
    EXPECT_EQ(errorOf([&] { std::ignore = game->getEarnedCoins(ann); }),
              "<HeadsUpGame[game]>.getEarnedCoins(<Player:ann[ann]>) -> the game is not finished yet !");
    // Giving up ends the game without a turn from bob. He counts as having seen the results, while
    // ann still has to be shown them.
    game->giveUpFor(bob);
    EXPECT_FALSE(game->getNextPlayer());
    EXPECT_TRUE(game->isFinished() && game->hasSeenResults(bob) && !game->hasSeenResults(ann));

    // With no second player yet, there is nobody to move after ann's turn and no opponent to
    // return.
    const auto open = aHeadsUp("open", {ann});
    play(*open, {5000});
    EXPECT_FALSE(open->getNextPlayer() || open->getOpponent(ann));
}

TEST_F(GameRules, GamesOfOneMatchAreToldFromOthers)
{
    const auto solo = aHeadsUp("solo", {ann});
    const auto sequel = aHeadsUp("sequel", {bob, ann});
    sequel->prevGame = aHeadsUp("solo", {ann, bob});
    // The same two players make one match, whatever the ids and the order of the players.
    EXPECT_TRUE(sequel->isSameHeadsUp(aHeadsUp("other", {ann, bob})));
    // solo lacks a second player, so the pair cannot be compared. The match is found through the
    // id of sequel's previous game, and it must be found from either side.
    EXPECT_TRUE(sequel->isSameHeadsUp(solo) && solo->isSameHeadsUp(sequel));
    EXPECT_FALSE(sequel->isSameHeadsUp(aHeadsUp("other", {ann, aPlayer("cat")})));
    EXPECT_FALSE(solo->isSameHeadsUp(aHeadsUp("other", {ann})));
}

TEST_F(GameRules, AChallengeIsLostByMissingTheTargetOrTheLock)
{
    const auto missed = aChallenge("missed", {ann});
    missed->lockedBy = ann;
    // The lock lasts far beyond the turn, so the loss comes from the missed target alone. Without
    // a second player there is a loser but no winner.
    missed->lockExpiresAt = at(600'000);
    play(*missed, {TIMED_OUT});
    EXPECT_TRUE(missed->isFinished() && missed->loser == ann && !missed->winner);

    const auto late = aChallenge("late", {bob, ann});
    late->lockedBy = ann;
    // The lock ends one millisecond before ann's 5000, so she loses although bob needed 9000.
    late->lockExpiresAt = at(4999);
    play(*late, {9000, 5000});
    EXPECT_TRUE(late->loser == ann && late->winner == bob);
    EXPECT_EQ(late->getEarnedCoins(ann), 0);
    // The lock is held by ann, so it does not count as expired once bob is the signed-in user.
    Backend::user = bob;
    EXPECT_FALSE(late->isLockExpired());
    EXPECT_EQ(late->getEarnedCoins(bob), 20);

    // Once the challenge is ready and its overdueAt has passed, ann gets 10 where she got 0
    // before, though she is still the loser.
    late->isReady = true;
    late->overdueAt = at(-1);
    EXPECT_EQ(late->getEarnedCoins(ann), 10);
    EXPECT_EQ(late->getEarnedCoinsForAchievement(ann, 3), 1);
}

TEST_F(GameRules, ATournamentRanksAndRatesAgainstEveryOpponent)
{
    struct Case {
        std::vector<int> ratings;
        std::vector<int> times;
        int rank;
        const char* better;
        const char* worse;
        int ratingDiff;
    };
    // With a factor of 20 and each opponent rounded separately, the first row gives 7 for beating
    // a, 10 for beating c and -5 for losing to b, hence 12. In the second row a and b cost 5 and
    // 9, and c, who timed out like ann, counts for nothing, hence -14.
    const Case cases[] = {
        {{1400, 1700, 1500}, {6000, TIMED_OUT, 5000, 7000}, 1, "b", "c a", 12},
        {{1700, 1550, 1000}, {TIMED_OUT, 9000, 8000, TIMED_OUT}, -1, "a b", "", -14},
    };
    for (const auto& each : cases) {
        const auto game = aTournament(
            {ann, aPlayer("a", each.ratings[0]), aPlayer("b", each.ratings[1]), aPlayer("c", each.ratings[2])},
            step(0, 0, 0));
        // A tournament that has not been played must leave the rating as it is.
        EXPECT_EQ(EloRating({1500}).diffAfterTournament(*game), 0);
        play(*game, each.times);
        // Ranks start at 0, so 1 is second place, and -1 means that ann timed out. A player who
        // timed out together with her is in neither the better nor the worse list.
        EXPECT_EQ(game->getRank(), each.rank);
        EXPECT_EQ(idsOf(game->getBetterPlayers()), each.better);
        EXPECT_EQ(idsOf(game->getWorsePlayers()), each.worse);
        EXPECT_EQ(EloRating({1500}).diffAfterTournament(*game), each.ratingDiff);
    }
}

TEST_F(GameRules, RatingChangesFollowTheKFactorAndRoundHalvesUp)
{
    struct Case {
        EloStanding own;
        int opponent;
        std::array<int, 3> winLossDraw;
    };
    // Rows two and three lie on either side of the limits 2400 and 30. Between equal ratings a
    // factor of 5 gives 2.5 and -2.5, which become 3 and -2 because halves go up. One below both
    // limits the factor is 32, so beating 1700 with 1500 gives 24.
    const Case cases[] = {
        {{1500, 1500, 30}, 1500, {10, -10, 0}},
        {{1500, 2400, 0}, 1500, {3, -2, 0}},
        {{1500, 2399, 29}, 1700, {24, -8, 8}},
        {{1700, 1700, 0}, 1500, {8, -24, -8}},
    };
    for (const auto& each : cases) {
        const auto after = [&](auto result) {
            return EloRating(each.own).diffAfter(result, each.opponent, EloMode::HeadsUp);
        };
        EXPECT_EQ(
            (std::array{after(EloGameResultType::WIN), after(EloGameResultType::LOSS), after(EloGameResultType::DRAW)}),
            each.winLossDraw);
    }
}

TEST_F(GameRules, OnlyAHeadsUpLostOnOnesOwnThemeCountsDouble)
{
    const auto diffs = [&](const Ref<TwoPlayersGame>& game, const std::vector<int>& times) {
        play(*game, times);
        // One standing serves for both sides, so the two numbers differ through the result and not
        // through the players' own histories.
        const EloRating rating({1500, 2400});
        return std::array{rating.diffAfterTwoPlayersGame(*game, ann), rating.diffAfterTwoPlayersGame(*game, bob)};
    };
    // The first player's loss doubles both sides: -2 and 3 become -4 and 6. Doubling follows
    // rounding, as 2.5 doubled first would have given 5. The same times in a challenge stay
    // single.
    EXPECT_THAT(diffs(aHeadsUp("h", {ann, bob}), {9000, 5000}), ElementsAre(-4, 6));
    EXPECT_THAT(diffs(aHeadsUp("h", {ann, bob}), {5000, 9000}), ElementsAre(3, -2));
    EXPECT_THAT(diffs(aChallenge("c", {ann, bob}), {9000, 5000}), ElementsAre(-2, 3));
    const auto givenUp = aHeadsUp("h", {ann, bob});
    givenUp->giveUpFor(ann);
    EXPECT_THAT(diffs(givenUp, {}), ElementsAre(0, 0));
}

TEST_F(GameRules, TheLadderIsWalkedByTheRewardOfThePlace)
{
    struct Case {
        Ref<TournamentStep> played;
        int time;
        const char* next;
        int fee;
    };
    // The last number of a step rises first and carries into the one before it, so 0.1.1 leads to
    // 1.0.0. After 2.1.1 the ladder returns to 2.0.0. Second place repeats the step, a timeout
    // falls back to 1.1.0, and a step outside the ladder has no successor.
    const Case cases[] = {
        {step(0, 0, 0), 1000, "0.0.1", 0}, {step(0, 0, 1), 1000, "0.1.0", 2}, {step(0, 1, 1), 1000, "1.0.0", 2},
        {step(2, 1, 1), 1000, "2.0.0", 2}, {step(1, 1, 1), 9000, "1.1.1", 0}, {step(1, 1, 1), TIMED_OUT, "1.1.0", 2},
        {step(3, 0, 0), 1000, "null", 2},
    };
    const auto week = aWeek();
    EXPECT_EQ(week->getStepAfter(nullptr)->toString(), "0.0.0");
    for (const auto& [played, time, next, fee] : cases) {
        const auto game = aTournament({ann, bob}, played);
        // bob's 5000 is fixed, so 1000 puts ann first, 9000 puts her second and TIMED_OUT leaves
        // her without a place.
        play(*game, {time, 5000});
        EXPECT_EQ(runtime::toText(week->getStepAfter(game)), next);
        EXPECT_EQ(week->getFeeAfter(game), fee) << next;
    }
}

TEST_F(GameRules, MedalsAndRewardsTolerateWhatTheLadderLacks)
{
    // A medal of -1 means none, which also covers a missing best step.
    const auto week = aWeek();
    for (const auto& [best, medal] : {std::pair{step(1, 0, 1), 0},
                                      {step(1, 1, 1), 1},
                                      {step(0, 0, 0), -1},
                                      {TournamentStep::getDefault(), -1},
                                      {nullptr, -1}})
        EXPECT_EQ(week->getMedalWonFromBestStep(best), medal);
    // Places past the end of the reward list, such as 9, count as the lowest reward and are paid
    // the last entry.
    for (const auto& [place, isLowest] : {std::pair{0, false}, {1, true}, {2, true}, {9, true}})
        EXPECT_EQ(week->isLowestCoinsReward(step(0, 0, 0), place), isLowest) << place;
    EXPECT_EQ(week->getRankReward(step(0, 0, 0), 9), week->getRoundFromStep(step(0, 0, 0))->rewards.back());
    EXPECT_TRUE(step(1, 0, 0)->isHigherStepThan(step(0, 5, 5)) && !step(0, 1, 0)->isHigherStepThan(step(0, 1, 0)));

    PlayerTournamentWeek own;
    // After 0, 0 and 1 just medal 1 is marked. The values 3 and -1 lie outside the three entries
    // and must change nothing.
    for (const int medal : {0, 0, 1, 3, -1})
        own.wonMedal(medal);
    EXPECT_THAT(own.wonMedals, ElementsAre(0, 1, 0));
    EXPECT_EQ(own.getBestMedal(), 1);
}

} // namespace

} // namespace brivio
