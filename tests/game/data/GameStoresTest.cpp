/*
 * Checks the stores of games, challenges, tournaments and first answers against what the backend
 * sends and what the player does. Games are built by fixture helpers, put into a store directly or
 * through a backend answer, and read back as lists of ids or as a state. The stores are shared
 * static state, so the steps within a test build on each other. Tables of cases pin the states
 * down at their boundaries.
 */
#include "game/data/AchievementsProgress.h"
#include "game/data/Challenges.h"
#include "game/data/HeadsUps.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/QuestionsAnswered.h"
#include "game/data/Tournaments.h"
#include "game/data/UnsavedTurns.h"
#include "game/support/GameFixture.h"
#include "platform/amf/Convert.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using GameStores = SignedInFixture;

TEST_F(GameStores, OneGameIsKeptForEachMatch)
{
    const auto first = aHeadsUp("first", {ann, bob});
    GameData::cacheGame(first);
    GameData::cacheGame(aHeadsUp("other", {ann, aPlayer("Cat")}));
    UnsavedTurns::cache(first->turns[0]);
    EXPECT_TRUE(UnsavedTurns::getFromCache(first->turns[0]));

    // The backend's copy of first names a next game, and second takes its place in the store. The
    // unsaved turn of first goes with it.
    const auto finished = aHeadsUp("first", {ann, bob});
    finished->nextGame = aHeadsUp("second", {bob, ann});
    HeadsUps::update(onSuccess(), onFailure(), false);
    backend.answer(amf::toValue(RefList<HeadsUpGame>{finished}));
    EXPECT_EQ(idsOf(HeadsUps::headsUps()), "other second");
    EXPECT_FALSE(UnsavedTurns::getFromCache(first->turns[0]));

    // The username is matched without regard to case. Giving up hides the game from the visible
    // ones, yet it still counts as playing with Cat.
    HeadsUps::getWithOpponent(HeadsUps::Criterion::UniqueUsername, "cAT")->giveUpFor(ann);
    EXPECT_EQ(idsOf(HeadsUps::getVisibleGames()), "second");
    EXPECT_TRUE(HeadsUps::isPlayingWith("Cat"));
}

TEST_F(GameStores, AHeadsUpsStateDependsOnSeatAndAge)
{
    using enum HeadsUpState;
    // Times are given in playing order. After one time ann waits for bob and may nudge once the
    // game is 100'000 ms old, not at 99'999. After two it is the second seat's turn: ann waits in
    // the first seat and plays in the second.
    const std::tuple<RefList<Player>, std::vector<int>, int, HeadsUpState> cases[] = {
        {{ann, bob}, {}, 100'000, PLAYABLE},     {{ann, bob}, {5000}, 99'999, WAITING},
        {{ann, bob}, {5000}, 100'000, NUDGABLE}, {{ann, bob}, {5000, 6000}, 100'000, WAITING},
        {{bob, ann}, {5000, 6000}, 0, PLAYABLE},
    };
    for (const auto& [players, times, age, state] : cases) {
        const auto game = aHeadsUp("game", players);
        play(*game, times);
        game->updatedAt = at(-age);
        EXPECT_EQ(HeadsUps::getState(game), state) << times.size() << ' ' << age;
    }
}

TEST_F(GameStores, AChallengesStateDependsOnThePlayersTurn)
{
    using enum ChallengeState;
    // The finish date and the overdue flag are set separately from ann's own time. Overdue gives
    // EXPIRED without a played turn but OVERDUE with one; finished in time gives TIMEOUT or
    // FINISHED, depending on that time.
    const std::tuple<std::vector<int>, bool, bool, ChallengeState> cases[] = {
        {{}, false, false, LOCKED},    {{5000}, false, false, WAITING},     {{}, true, true, EXPIRED},
        {{5000}, true, true, OVERDUE}, {{TIMED_OUT}, true, false, TIMEOUT}, {{5000}, true, false, FINISHED},
    };
    for (const auto& [times, isFinished, isOverdue, state] : cases) {
        const auto challenge = aChallenge("challenge", {ann});
        play(*challenge, times);
        challenge->finishedAt = isFinished ? OptionalDate(at(0)) : std::nullopt;
        challenge->isOverdue = isOverdue;
        EXPECT_EQ(Challenges::getState(challenge), state);
    }
}

TEST_F(GameStores, ChallengesAreSortedIntoTheirListsAndLeaveOnceSeen)
{
    // The answer does not contain stale, so the update drops it from the store.
    Challenges::cache(aChallenge("stale", {bob}));
    Challenges::updateChallenges({}, {}, true);
    backend.answer(amf::toValue(RefList<ChallengeGame>{aChallenge("open", {bob}), aChallenge("own", {ann})}));
    const auto taken = aChallenge("open", {bob, ann});
    Challenges::cache(taken);
    EXPECT_EQ(idsOf(Challenges::challenges()), "open");
    EXPECT_EQ(idsOf(Challenges::playerChallenges()), "own open");

    // Having both times is not enough to leave the player's list; ann must also have seen the
    // results before the challenge is cached again.
    play(*taken, {5000, 6000});
    taken->sawResults(ann);
    Challenges::cache(taken);
    EXPECT_EQ(idsOf(Challenges::playerChallenges()), "own");
}

TEST_F(GameStores, AStepIsPaidForOnlyOnceTheBackendHasAcceptedIt)
{
    int settled = 0;
    const Callback settle = [&settled] { ++settled; };
    Tournaments::updateWeek(aWeek());
    Tournaments::tryToEnterNextStep(settle);
    EXPECT_TRUE(settled == 0 && !isLoading()) << "Whoever waits shows the wait";
    backend.refuse(BackendError::INVALID_REQUEST_PARAMETERS);
    EXPECT_EQ(settled, 1) << "A refusal settles the wait too";
    press("STD_OK");
    EXPECT_EQ(GameData::getAvailableTickets(), 5);

    Tournaments::tryToEnterNextStep(settle);
    EXPECT_EQ(backend.call().args.at(2).toString(), "0.0.0");
    // The two tickets are taken here, on acceptance: the refused try left 5, this one leaves 3.
    backend.answer(aTournament({ann, bob}, step(0, 0, 0)));
    EXPECT_EQ(GameData::getAvailableTickets(), 3);
    EXPECT_TRUE(settled == 2 && flow() == "<TournamentScreenManager>");

    // One ticket is left. A further try sends nothing while the entered step is unplayed, so the
    // call count stays at 2. Once both times are in, step 0.0.1 is asked for even with that one
    // ticket.
    GameData::consumeTickets(2);
    Tournaments::tryToEnterNextStep();
    EXPECT_EQ(backend.count(), 2);

    play(*Tournaments::currentPlayerWeek()->tournament, {1000, 2000});
    Tournaments::tryToEnterNextStep();
    EXPECT_EQ(backend.call().args.at(2).toString(), "0.0.1");
}

TEST_F(GameStores, TheBackendsTicketsAndClosedWeekAreTakenFromItsErrors)
{
    Tournaments::updateWeek(aWeek());
    const auto poorer = aPlayer("ann");
    poorer->setTicketBalance({1, at(0)});
    Tournaments::tryToEnterNextStep();
    // The error carries a player whose balance of 1 replaces the local 5, and no prompt is shown.
    backend.refuse(BackendError::NOT_ENOUGH_TOURNAMENT_TICKETS, poorer);
    EXPECT_EQ(GameData::getAvailableTickets(), 1);
    EXPECT_TRUE(!isLoading() && prompt().isEmpty());

    const auto closed = make<PlayerTournamentWeek>(at(0));
    for (const auto& [player, reached] : {std::pair{ann, step(2, 1, 0)},
                                          {bob, step(2, 1, 0)},
                                          {aPlayer("champion"), step(2, 1, 1)},
                                          {aPlayer("novice"), step(0, 0, 0)}})
        closed->rankings.push_back(make<FriendTournamentRankingResult>(player, reached));
    Tournaments::updateTournament(onSuccess(), onFailure(), false);
    backend.refuse(BackendError::TOURNAMENT_LOST_FORCED, closed);
    // One refused update runs both callbacks, since the error also delivers the closed week.
    EXPECT_THAT(outcomes, ElementsAre("success", "705"));
    EXPECT_EQ(PlayerProfiles::getCurrentWeekMedal(bob), 1);
    // Of the ranked players only bob is listed for step 2.1.1: champion is already there, novice
    // is far below and ann is the player herself.
    EXPECT_EQ(idsOf(Tournaments::getJostlableFriendsInChampionship(step(2, 1, 1))), "bob");
}

class FirstAnswers : public SignedInFixture {
protected:
    /// What is sent for a turn of four answers of which the second is jostled.
    QString playTurnOn(const QStringList& questionIds)
    {
        const auto game = aHeadsUp("game", {ann});
        for (const auto& id : questionIds)
            game->questions.push_back(withId<Question>(id));
        const auto turn = game->turns[0];
        // Four answers are given even when there are fewer questions; a position without a
        // question yields nothing.
        for (int position = 0; position < 4; ++position) {
            turn->questionDisplayed(position, at(0));
            turn->answer(position, at(0), 1, position == 0 ? "W" : "C", position == 1);
        }
        AchievementsProgress::finishedTurn(turn, "");
        QStringList sent;
        for (const auto& answer : QuestionsAnswered::getQuestionsAnsweredForTheFirstTime(turn))
            sent << answer->questionId + answer->answerType;
        // Caching comes after the query, because an answer recorded first would already count as
        // known.
        QuestionsAnswered::cacheQuestionsAnsweredForTheFirstTime(turn);
        return sent.join(' ');
    }
};

TEST_F(FirstAnswers, AreSentOnceAndOnlyWhenUnassisted)
{
    EXPECT_EQ(playTurnOn({"a", "b", "c"}), "aW cC");
    // Here b is unassisted but was met, jostled, in the first turn, and a was sent then. c is
    // known and jostled as well, which leaves d.
    EXPECT_EQ(playTurnOn({"b", "c", "a", "d"}), "dC");
}

TEST_F(FirstAnswers, AreNeverSentForAPlayerWhoBeganElsewhere)
{
    // Five turns on record with no cached answers mean that earlier answers are unknown here, so
    // none can be called a first.
    AchievementsProgress::getOrCreatePlayerStatCriteriaProgress(StatCriteria::PLAY_TURNS)->progress = 5;
    EXPECT_EQ(playTurnOn({"a"}), "");
}

} // namespace

} // namespace brivio
