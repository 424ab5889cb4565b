/*
 * Plays a Turn question by question and checks its scores, its timing, how it resumes and which
 * calls it refuses. Each test gets a fresh turn from TurnRules. A question has to be displayed
 * before it is answered, and the first display starts the clock, so times given to at are
 * milliseconds counted from there when that display is at 0.
 */
#include "game/cache/Cache.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Locale.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using testing::ElementsAre;

class TurnRules : public GameFixture {
protected:
    // Displays the question 500 ms before answering it. A first answer at 500 therefore starts the
    // turn exactly at 0, which makes later answer times equal to the elapsed time.
    void answerNext(qint64 time, int difficulty, const char* type, bool joker = false)
    {
        const int position = turn->getNextQuestion();
        turn->questionDisplayed(position, at(time - 500));
        turn->answer(position, at(time), difficulty, type, joker);
    }

    const Ref<Turn> turn = withId<Turn>("turn");
};

TEST_F(TurnRules, ScoresUpToTheTargetAndNeverBelowZero)
{
    // A right answer adds its difficulty and a wrong one takes off a single point, whatever its
    // difficulty. The scores run 0, because they stop at zero, then 3, 2, 5 and 8. The turn goes
    // on at 5 and ends at 8.
    answerNext(500, 1, "W");
    answerNext(2000, 3, "C");
    answerNext(3000, 3, "W");
    answerNext(4000, 3, "C", true);
    EXPECT_FALSE(turn->isFinished());
    answerNext(12'340, 3, "C");

    EXPECT_THAT(turn->questionScores, ElementsAre(0, 3, 2, 5, 8));
    EXPECT_THAT(turn->jokersUsed, ElementsAre(false, false, false, true, false));
    EXPECT_EQ(turn->finishedAt, at(12'340));
    EXPECT_EQ(turn->getTime(), 12'340);
    // An answer counts from its own instant: 1999 still gives 0 and 2000 gives 3. Past the end the
    // final score stays.
    for (const auto& [offset, score] : {std::pair{499, 0}, {1999, 0}, {2000, 3}, {3500, 2}, {99'000, 8}})
        EXPECT_EQ(turn->getScoreAt(offset), score) << offset;

    Cache::locale.put(make<Locale>("UK", "en", "GB"));
    LocaleManager::init({}, {});
    EXPECT_EQ(turn->getPrintableTime(), "12.34’’");
    // The decimal separator follows the device's language at the time of the call, so no second
    // init is needed.
    runtime::Device::current().languages = {"fr-FR"};
    EXPECT_EQ(Turn::getPrintableTime(3.14159, " s"), "3,14 s");
}

TEST_F(TurnRules, ATimedOutTurnCountsTheWholeLimitAndCanBeReset)
{
    answerNext(1000, 2, "C");
    turn->timeOut(at(2000));
    // Timing out finishes the turn without reaching the target, and its time is the full 60
    // seconds rather than the 2 that had passed.
    EXPECT_FALSE(turn->endReached());
    EXPECT_EQ(turn->getTime(), 60'000);
    turn->reset();
    EXPECT_FALSE(turn->isStarted() || turn->isFinished());
    // After a reset the questions start again at position 0, so the earlier score of 2 is gone.
    answerNext(5000, 1, "C");
    EXPECT_THAT(turn->questionScores, ElementsAre(1));
}

TEST_F(TurnRules, AResumedQuestionKeepsItsFirstDisplay)
{
    turn->questionDisplayed(0, at(100));
    turn->markCorrectAnswerHighlighted(0);
    // A second display returns the first instant, and play time runs from it: 9100 less 100 is 9
    // seconds. Reopening a question thus wins no time.
    EXPECT_EQ(turn->questionDisplayed(0, at(9000)), at(100));
    EXPECT_THAT(turn->correctAnswersHighlighted, ElementsAre(true));
    EXPECT_DOUBLE_EQ(turn->getPlayTime(at(9100)), 9);
}

TEST_F(TurnRules, MisuseIsRefusedAndRecordsNothing)
{
    // The steps run in order on one turn, and those with an empty error are the ones that move it
    // on: display, answer, time out. Reordering rows would change which refusal comes first.
    const std::pair<Callback, const char*> steps[] = {
        {[&] { turn->answer(0, at(0), 1, "C"); }, "answer(0, 1, C) -> turn has not started !"},
        {[&] { turn->timeOut(at(0)); }, "<Turn[turn]>.timeOut() -> turn has not started !"},
        {[&] { turn->questionDisplayed(1, at(0)); }, "questionDisplayed(1) -> this is not the next question !"},
        {[&] { turn->questionDisplayed(0, at(10)); }, ""},
        {[&] { turn->answer(1, at(20), 1, "C"); }, "answer(1, 1, C) -> question has not even been displayed !"},
        {[&] { turn->answer(0, at(9), 1, "C"); }, "answer(0, 1, C) -> question was displayed in the future ! o_O"},
        {[&] { turn->answer(0, at(20), 4, "C"); }, "answer(0, 4, C) -> invalid difficulty !"},
        {[&] { turn->answer(0, at(20), 1, "X"); }, "answer(0, 1, X) -> invalid answer type !"},
        {[&] { turn->answer(0, at(20), 1, "C"); }, ""},
        {[&] { turn->answer(0, at(30), 1, "C"); }, "answer(0, 1, C) -> question was already answered !"},
        {[&] { turn->questionDisplayed(0, at(30)); }, "questionDisplayed(0) -> question was already answered !"},
        {[&] { turn->timeOut(at(40)); }, ""},
        {[&] { turn->questionDisplayed(1, at(50)); }, "questionDisplayed(1) -> turn is already finished"},
    };
    for (const auto& [call, error] : steps)
        EXPECT_EQ(errorOf(call), error);
    // Just the one accepted answer has left a score.
    EXPECT_THAT(turn->questionScores, ElementsAre(1));
}

} // namespace

} // namespace brivio
