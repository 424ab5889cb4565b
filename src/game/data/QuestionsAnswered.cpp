/*
 * Picks out of a turn the answers to questions that the device has not stored yet, and stores them
 * so that they do not count again. Both methods return or store nothing new until the player
 * qualifies for the statistics.
 */
#include "game/data/QuestionsAnswered.h"

#include "game/cache/ArrayCache.h"
#include "game/cache/Cache.h"
#include "game/data/AchievementsProgress.h"

#include <QSet>

namespace brivio {

namespace {

using Answer = QuestionAnsweredForTheFirstTime;

ArrayCacheWithFieldComparison<Answer> storedAnswers()
{
    return {Cache::questionsAnswered, &Answer::questionId};
}

bool qualifiesForStatistics()
{
    // The flag is set when exactly one turn has been played and then stays on; a device that first
    // sees the player at turn 5 never sets it here.
    if (!Cache::sendPlayersAnswersStats.get() && AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS) == 1)
        Cache::sendPlayersAnswersStats.put(true);
    return Cache::sendPlayersAnswersStats.get();
}

bool wasAssisted(const Turn& turn, int position)
{
    return itemAt(turn.jokersUsed, position) || itemAt(turn.correctAnswersHighlighted, position);
}

} // namespace

RefList<Answer> QuestionsAnswered::getQuestionsAnsweredForTheFirstTime(const Ref<Turn>& turn, bool withoutAssisted)
{
    RefList<Answer> answers;
    const auto game = turn->getGame();
    if (!game || !qualifiesForStatistics())
        return answers;

    QSet<QString> answered;
    for (const auto& answer : storedAnswers().getContent())
        answered.insert(answer->questionId);
    for (int position = 0; position < turn->answerTypes.size(); ++position) {
        const auto question = game->getQuestionAt(position);
        if (!question || answered.contains(question->id) || (withoutAssisted && wasAssisted(*turn, position)))
            continue;
        // Marking the question here keeps it from being listed twice when it recurs within the
        // turn.
        answered.insert(question->id);
        answers.push_back(make<Answer>(question->id, turn->answerTypes[position]));
    }
    return answers;
}

void QuestionsAnswered::cacheQuestionsAnsweredForTheFirstTime(const Ref<Turn>& turn)
{
    // Assisted answers are stored too, so such a question is no longer new in a later turn.
    storedAnswers().updateContent(getQuestionsAnsweredForTheFirstTime(turn, false));
}

} // namespace brivio
