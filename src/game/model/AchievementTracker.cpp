/*
 * Turns finished turns, finished games and invitations into counter changes, and counter changes
 * into completed achievements. The event methods report through updateCriteria, which finds or
 * creates the counter, applies the value and compares the result with the definitions that name
 * this counter; only the reset of a win streak goes around it. Definitions, owned achievements and
 * earlier counters have to be in place before the first event, or counting starts afresh and owned
 * achievements are earned again.
 */
#include "game/model/AchievementTracker.h"

#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/StatCriteria.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"

namespace brivio {

namespace {

double correctAnswersPercentage(const Turn& turn)
{
    const auto answers = std::ssize(turn.answerTimes);
    // Integer division drops the fraction: 2 correct out of 3 gives 66. A turn without answers
    // gives 0 instead of dividing by zero.
    const auto percentage = answers > 0 ? turn.answerTypes.count(Turn::ANSWER_CORRECT) * 100 / answers : 0;
    return static_cast<double>(percentage);
}

} // namespace

AchievementTracker::AchievementTracker(const RuleContext& context)
    : context_(context)
{
}

void AchievementTracker::finishedTurn(const Turn& turn, const QString& themeId)
{
    updateCriteria(StatCriteria::PLAY_TURNS, 1);
    const auto game = turn.getGame();
    if (const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game)) {
        updateCriteria(StatCriteria::PLAY_CHALLENGES, 1);
        // The first turn of a challenge belongs to the player who opened it; a later one means
        // that it was picked up.
        const bool created = !challenge->turns.empty() && turn.equivalent(challenge->turns.front());
        updateCriteria(created ? StatCriteria::CREATE_CHALLENGES : StatCriteria::PICKUP_CHALLENGES, 1);
    }
    const bool endReached = turn.endReached(context_);
    if (endReached)
        updateCriteria(StatCriteria::CORRECT_ANSWERS_PERCENTAGE, correctAnswersPercentage(turn));
    const bool playsTheme = !themeId.isEmpty() && std::dynamic_pointer_cast<TwoPlayersGame>(game);
    // The marker under the theme's id lets each theme count once, while the plain counter holds
    // the total: playing themes A, B, A adds 2.
    if (playsTheme && mark(StatCriteria::PLAY_WITH_DIFFERENT_THEMES, themeId))
        updateCriteria(StatCriteria::PLAY_WITH_DIFFERENT_THEMES, 1);
    if (endReached)
        updateCriteria(StatCriteria::FINISH_TURN_FAST, turn.getTime(context_));
}

void AchievementTracker::finishedGame(const Game& game, const Ref<Player>& player, const TournamentWeek* week)
{
    if (dynamic_cast<const HeadsUpGame*>(&game))
        countNewOpponents(game, player);
    updateCriteria(StatCriteria::PLAY_GAMES, 1);
    if (const auto* tournament = dynamic_cast<const TournamentGame*>(&game))
        countTournament(*tournament, week);

    const auto* duel = dynamic_cast<const TwoPlayersGame*>(&game);
    // Any game that is not a two-player game won by this player, a draw included, takes the other
    // branch and ends the streak.
    if (duel && player->equivalent(duel->winner))
        countWin(*duel);
    else if (const auto streak = findCounter(StatCriteria::WIN_STREAK, ""))
        streak->progress = initialValue(StatCriteria::progressType(StatCriteria::WIN_STREAK));
}

void AchievementTracker::invitedFriends(const QStringList& socialIds)
{
    int count = 0;
    // An id that is repeated in the list or was marked earlier adds nothing: a, b, a with b
    // already known gives 1.
    for (const auto& id : socialIds)
        count += mark(StatCriteria::INVITE_FRIENDS, id) ? 1 : 0;
    updateCriteria(StatCriteria::INVITE_FRIENDS, count);
}

void AchievementTracker::updateCriteria(const QString& criteria, double value, const QString& miscValue)
{
    const auto type = StatCriteria::progressType(criteria);
    // Keeps its own reference to the counter, because completing an achievement below can append
    // to `counters`.
    const auto counter = getOrCreateCounter(criteria, miscValue);
    // updateProgress tells whether the counter moved; if not, no definition can have a new result.
    if (!updateProgress(type, counter->progress, value))
        return;
    for (const auto& definition : definitions) {
        if (!counter->counts(definition->criteria, definition->miscValue))
            continue;
        const bool completes = completesCriteria(type, counter->progress, definition->requiredValue);
        // An owned achievement is not completed again when its counter keeps rising past the goal.
        if (completes && owns(definition))
            continue;
        // Completes before notifying, so the listener already finds the achievement in `unlocked`.
        // Calls for achievements about completing achievements come from inside this step, ahead
        // of the one below.
        if (completes)
            completeAchievement(definition);
        if (onProgress)
            onProgress(definition, counter, completes);
    }
}

Ref<PlayerStatCriteriaProgress> AchievementTracker::getOrCreateCounter(const QString& criteria,
                                                                       const QString& miscValue)
{
    if (auto counter = findCounter(criteria, miscValue))
        return counter;
    const double progress = initialValue(StatCriteria::progressType(criteria));
    return counters.emplace_back(make<PlayerStatCriteriaProgress>(criteria, miscValue, progress));
}

Ref<PlayerStatCriteriaProgress> AchievementTracker::findCounter(const QString& criteria, const QString& miscValue) const
{
    return findFirst(counters, [&](const auto& counter) { return counter->counts(criteria, miscValue); });
}

// Compares entities by equivalence, not by pointer, so a separately loaded copy of the definition
// is recognised too.
bool AchievementTracker::owns(const Ref<Achievement>& definition) const
{
    return std::ranges::any_of(completed, [&](const auto& own) { return definition->equivalent(own->achievement); });
}

// Looks before creating, since afterwards the counter exists either way. The qualifier must not be
// empty, or the marker would be the criterion's plain counter.
bool AchievementTracker::mark(const QString& criteria, const QString& miscValue)
{
    const bool isNew = !findCounter(criteria, miscValue);
    getOrCreateCounter(criteria, miscValue);
    return isNew;
}

void AchievementTracker::completeAchievement(const Ref<Achievement>& definition)
{
    const auto achievement = make<PlayerAchievement>(definition);
    achievement->createdAt = context_.now();
    completed.push_back(achievement);
    unlocked.push_back(achievement);
    // The achievement is already in `completed`, so the nested update sees it as owned. The
    // condition keeps achievements for completing achievements from counting towards themselves.
    if (definition->criteria != StatCriteria::COMPLETE_ACHIEVEMENTS)
        updateCriteria(StatCriteria::COMPLETE_ACHIEVEMENTS, 1);
}

void AchievementTracker::countNewOpponents(const Game& game, const Ref<Player>& player)
{
    int count = 0;
    for (const auto& other : game.players) {
        if (!player->equivalent(other) && mark(StatCriteria::PLAY_WITH_DIFFERENT_PLAYERS, other->id))
            ++count;
    }
    // Reports the new opponents in one step: two new ones raise the counter by 2 with a single
    // update.
    if (count > 0)
        updateCriteria(StatCriteria::PLAY_WITH_DIFFERENT_PLAYERS, count);
}

void AchievementTracker::countWin(const TwoPlayersGame& game)
{
    const bool isHeadsUp = dynamic_cast<const HeadsUpGame*>(&game);
    updateCriteria(isHeadsUp ? StatCriteria::WIN_HEADSUP : StatCriteria::WIN_CHALLENGES, 1);
    // Wins are counted apart for each category, under its id; a game without a theme or category
    // is left out.
    if (game.theme && game.theme->category)
        updateCriteria(StatCriteria::WIN_CATEGORY, 1, game.theme->category->id);
    updateCriteria(StatCriteria::WIN_STREAK, 1);
}

void AchievementTracker::countTournament(const TournamentGame& game, const TournamentWeek* week)
{
    updateCriteria(StatCriteria::PLAY_TOURNAMENTS, 1);
    // A medal takes a won tournament at the last step of the week; without a week only the played
    // tournament counts.
    if (week && week->tournamentIsWon(game, context_) && week->isLastStepOfWeek(game.tournamentStep)) {
        const int medal = week->getMedalWonWhenWinningStep(game.tournamentStep);
        // The medal's number is the qualifier, so each kind of medal has its own counter.
        updateCriteria(StatCriteria::WIN_TOURNAMENT_MEDALS, 1, QString::number(medal));
    }
}

} // namespace brivio
