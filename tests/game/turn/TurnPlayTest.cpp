/*
 * Checks how a turn is judged, cached, resumed and reported. The tests show each question before
 * they answer it, and look up the unsaved copy of the turn to see what would outlast an
 * interruption. They never let the scripted backend reply, so the checks after finish() hold
 * before any answer from the server.
 */
#include "game/turn/TurnPlay.h"
#include "game/data/HeadsUps.h"
#include "game/data/UnsavedTurns.h"
#include "game/model/Question.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using TurnPlays = SignedInFixture;

/// A series' first game against Bob, with questions worth 3 points each: two right answers reach the target.
Ref<HeadsUpGame> aGameWithQuestions(const Ref<Player>& ann, const Ref<Player>& bob)
{
    const auto game = aHeadsUp("first", {ann, bob});
    for (int index = 0; index < 4; ++index) {
        // The second answer reads as the correct one.
        game->questions.push_back(make<Question>("Capital?", "Paris", "Paris", "Rome", 3));
        game->questions.back()->id = QString::number(index);
    }
    return game;
}

TEST_F(TurnPlays, AnAnswerIsJudgedByItsTextAndTheTurnIsKeptWhileItRuns)
{
    const auto game = aGameWithQuestions(ann, bob);
    TurnPlay turn(game, game->getTurn(ann));
    turn.questionShown(0);
    // Answer 2 is "Rome", which is wrong. The configured malus is -1, yet the score is expected to
    // stay at 0.
    EXPECT_FALSE(turn.answer(0, 2, false));
    EXPECT_EQ(turn.turn()->score, 0);
    ASSERT_TRUE(UnsavedTurns::getFromCache(turn.turn()));
    EXPECT_EQ(UnsavedTurns::getFromCache(turn.turn())->questionTimes.size(), 1u);

    // The second answer reads as the correct one, so it counts as correct.
    turn.questionShown(1);
    EXPECT_TRUE(turn.answer(1, 1, false));
    EXPECT_EQ(turn.turn()->score, 3);
    EXPECT_EQ(turn.turn()->answerTypes, (QStringList{Turn::ANSWER_WRONG, Turn::ANSWER_CORRECT}));
    EXPECT_FALSE(turn.turn()->isFinished());
    EXPECT_TRUE(UnsavedTurns::getFromCache(turn.turn()));
}

TEST_F(TurnPlays, AFinishedTurnIsReportedPaidForAndStoredWithoutItsQuestions)
{
    const auto game = aGameWithQuestions(ann, bob);
    const int tickets = GameData::getAvailableTickets();
    TurnPlay turn(game, game->getTurn(ann));
    for (int index = 0; index < 2; ++index) {
        turn.questionShown(index);
        // Two answers of 3 points reach the target of 6, so the turn is over after the second.
        turn.answer(index, Question::CORRECT_ANSWER, index == 1);
    }
    ASSERT_TRUE(turn.turn()->isFinished());
    turn.finish();

    EXPECT_EQ(backend.sent(), "saveTurn");
    // The price is HEADSUP_TICKET_FEE, which is 1.
    EXPECT_EQ(GameData::getAvailableTickets(), tickets - 1);
    EXPECT_FALSE(UnsavedTurns::getFromCache(turn.turn()));
    EXPECT_TRUE(game->questions.empty());
    EXPECT_EQ(turn.storedGame(), HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, bob->id));
}

TEST_F(TurnPlays, ATurnStoppedByAMaintenanceStartsAgainAndAnInterruptedOneResumes)
{
    const auto game = aGameWithQuestions(ann, bob);
    {
        // Dropped at the end of the block without finish(), which leaves the unsaved copy behind.
        TurnPlay turn(game, game->getTurn(ann));
        turn.questionShown(0);
        turn.answer(0, Question::CORRECT_ANSWER, false);
    }
    // A second game object with the same id and players takes the place of the first.
    TurnPlay resumed(aHeadsUp("first", {ann, bob}), game->getTurn(ann));
    ASSERT_TRUE(resumed.resumeStored());
    EXPECT_EQ(resumed.turn()->score, 3);
    EXPECT_EQ(resumed.game()->id, "first");

    // A maintenance throws the progress away: the 3 points and the stored copy go, and nothing is
    // sent.
    resumed.interrupted();
    EXPECT_EQ(resumed.turn()->score, 0);
    EXPECT_FALSE(UnsavedTurns::getFromCache(resumed.turn()));
    EXPECT_EQ(backend.sent(), "");
}

} // namespace

} // namespace brivio
