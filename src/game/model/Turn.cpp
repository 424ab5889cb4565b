/*
 * Runs one player's turn: questions are displayed and answered by position until the score reaches
 * the target or the turn times out. Times, answer types, scores and jokers lie in parallel lists
 * with one index per question. Display and answer check the state and throw before they change
 * anything. A finished turn yields a result, made of whether the target was reached and a time in
 * milliseconds, by which turns can be ranked.
 */
#include "game/model/Turn.h"

#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Turn"};

double millisecondsBetween(Date from, Date to)
{
    return static_cast<double>((to - from).count());
}

} // namespace

bool TurnResult::beats(const TurnResult& other) const
{
    // Two equal results do not beat each other, and neither do two turns that missed the target,
    // which gives a sort the strict order it needs.
    return endReached && (!other.endReached || time < other.time);
}

int Turn::scoreAfter(int score, int points)
{
    // A negative score counts as 0 before the points are added, and the sum cannot fall below 0:
    // -1 and 2 points give 2, 1 and -3 points give 0.
    return std::max(0, std::max(0, score) + points);
}

QString Turn::getPrintableTime(double seconds, const QString& suffix, const RuleContext& context)
{
    return context.formatNumber(seconds, 2) + suffix;
}

Date Turn::questionDisplayed(int position, Date at)
{
    const auto refusal = [position](const char* reason) {
        return Error(runtime::format("questionDisplayed({0}) -> {1}", position, reason));
    };
    const bool isCurrent = isStarted() && position == std::ssize(questionTimes) - 1;
    if (isFinished())
        throw refusal("turn is already finished");
    if (!isCurrent && position != std::ssize(questionTimes))
        throw refusal("this is not the next question !");
    if (isAnswered(position))
        throw refusal("question was already answered !");
    // Displaying the current question again returns its first display time, so its clock does not
    // restart.
    if (isCurrent)
        return questionTimes.back();

    questionTimes.push_back(at);
    score = std::max(score, 0);
    setItemAt(correctAnswersHighlighted, position, false);
    return at;
}

void Turn::markCorrectAnswerHighlighted(int position)
{
    if (position >= 0)
        setItemAt(correctAnswersHighlighted, position, true);
}

void Turn::answer(int position, Date at, int difficulty, const QString& answerType, bool jokerUsed,
                  const RuleContext& context)
{
    if (const char* reason = refuseAnswer(position, at, difficulty, answerType))
        throw Error(runtime::format("answer({0}, {1}, {2}) -> {3}", position, difficulty, answerType, reason));
    const int malus = context.getInt(WRONG_ANSWER_MALUS);
    const int target = context.getInt(SCORE_TO_REACH);

    // A correct answer earns its difficulty, 1 to 3. The malus is added as it stands, so it costs
    // points only when it is below 0.
    score = scoreAfter(score, answerType == ANSWER_CORRECT ? difficulty : malus);
    setItemAt(answerTimes, position, at);
    setItemAt(answerTypes, position, answerType);
    setItemAt(questionScores, position, score);
    setItemAt(jokersUsed, position, jokerUsed);
    // Below the target the turn stays open, and timeOut has to end it.
    if (score >= target)
        finishedAt = at;
}

void Turn::timeOut(Date at)
{
    if (isFinished())
        throw Error(toString() + ".timeOut() -> turn is already finished");
    if (!isStarted())
        throw Error(toString() + ".timeOut() -> turn has not started !");
    finishedAt = at;
}

void Turn::reset()
{
    score = 0;
    finishedAt.reset();
    questionTimes.clear();
    answerTimes.clear();
    answerTypes.clear();
    questionScores.clear();
}

Ref<Game> Turn::getGame() const
{
    logger.error("{0}.getGame() -> missing override in subclass !", *this);
    return nullptr;
}

int Turn::getNextQuestion() const
{
    if (isFinished())
        throw Error(toString() + ".getNextQuestion() -> turn is already finished");
    // A question that is displayed but not answered yet is still the next one.
    return static_cast<int>(answerTimes.size());
}

bool Turn::endReached(const RuleContext& context) const
{
    return isFinished() && score >= context.getInt(SCORE_TO_REACH);
}

double Turn::getTime(const RuleContext& context) const
{
    if (!isFinished())
        throw Error(toString() + ".getTime() -> turn is not finished !");
    // A turn that reached the target takes the time from its first question to its last answer.
    // One that missed it is given the full turn time, configured in seconds, whenever it really
    // ended.
    if (endReached(context) && isStarted() && !answerTimes.empty())
        return millisecondsBetween(questionTimes.front(), answerTimes.back());
    return context.getNumber(MAX_TURN_TIME) * 1000;
}

TurnResult Turn::getResult(const RuleContext& context) const
{
    return {endReached(context), getTime(context)};
}

QString Turn::getPrintableTime(const QString& suffix, const RuleContext& context) const
{
    return getPrintableTime(getTime(context) / 1000, suffix, context);
}

int Turn::getScoreAt(double offset) const
{
    if (!isStarted())
        return 0;
    const auto isLater = [&](Date answered) { return millisecondsBetween(questionTimes.front(), answered) > offset; };
    // The offset is in milliseconds from the first question, and an answer exactly at it still
    // counts. With answers after 4 and 9 seconds, an offset of 5000 finds the second as the first
    // later one, so the score after the first is taken.
    const auto answersSoFar = std::ranges::find_if(answerTimes, isLater) - answerTimes.begin();
    return itemAt(questionScores, answersSoFar - 1);
}

double Turn::getPlayTime(Date at) const
{
    return isStarted() ? runtime::toSeconds(at - questionTimes.front()) : 0;
}

bool Turn::isAnswered(int position) const
{
    // An entry that holds a default date counts as not answered.
    return itemAt(answerTimes, position) > Date();
}

const char* Turn::refuseAnswer(int position, Date at, int difficulty, const QString& answerType) const
{
    if (isFinished())
        return "turn is already finished";
    if (!isStarted())
        return "turn has not started !";
    // Has to come before the display time is read below, which indexes the list unchecked.
    if (position < 0 || position >= std::ssize(questionTimes))
        return "question has not even been displayed !";
    if (questionTimes[position] > at)
        return "question was displayed in the future ! o_O";
    // value gives an empty string beyond the end of the list, so a question without an entry
    // passes.
    if (!answerTypes.value(position).isEmpty() || isAnswered(position))
        return "question was already answered !";
    if (difficulty < 1 || difficulty > 3)
        return "invalid difficulty !";
    if (answerType != ANSWER_CORRECT && answerType != ANSWER_WRONG)
        return "invalid answer type !";
    return nullptr;
}

} // namespace brivio
