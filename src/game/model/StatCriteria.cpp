/*
 * Holds the rules by which a statistic's counter starts, takes new values and completes an
 * achievement. The criterion's name leads to a progress type, and that type drives the three
 * functions on the counter.
 */
#include "game/model/StatCriteria.h"

namespace brivio {

using enum StatProgressType;

namespace {

// Marks a ONESHOT, LOWEST or SET counter that has no value yet; zero could be a real one.
constexpr double NO_VALUE_YET = -1;

bool takesValue(StatProgressType type, double progress, double value)
{
    switch (type) {
    case SET: return false;
    case ONESHOT: return progress == NO_VALUE_YET;
    case ACCUMULATE: return true;
    // Strictly greater, so equalling the record is no change.
    case HIGHEST: return value > progress;
    // The first value has to be let in explicitly, since nothing from 0 up is below -1.
    case LOWEST: return progress == NO_VALUE_YET || value < progress;
    }
    return false;
}

} // namespace

double initialValue(StatProgressType type)
{
    return type == ACCUMULATE || type == HIGHEST ? 0 : NO_VALUE_YET;
}

// A refused value leaves progress untouched. A LOWEST counter at -1 takes 12, refuses 15, then
// takes 9.
bool updateProgress(StatProgressType type, double& progress, double value)
{
    if (!takesValue(type, progress, value))
        return false;
    progress = type == ACCUMULATE ? progress + value : value;
    return true;
}

// Meaningful only once a value has been taken: ONESHOT is true whatever the progress, and a LOWEST
// counter still at -1 is already under any requirement from 0 up.
bool completesCriteria(StatProgressType type, double progress, double requiredValue)
{
    switch (type) {
    case SET: return false;
    case ONESHOT: return true;
    case ACCUMULATE:
    case HIGHEST: return progress >= requiredValue;
    case LOWEST: return progress <= requiredValue;
    }
    return false;
}

const std::map<QString, StatProgressType>& StatCriteria::criterias()
{
    static const std::map<QString, StatProgressType> table{
        {FINISH_TUTORIAL, ONESHOT},
        {LOGIN_WITH_FACEBOOK, ONESHOT},
        {CORRECT_ANSWERS_PERCENTAGE, HIGHEST},
        {INVITE_FRIENDS, ACCUMULATE},
        {EARN_COINS, ACCUMULATE},
        {PLAY_TURNS, ACCUMULATE},
        {PLAY_WITH_DIFFERENT_PLAYERS, ACCUMULATE},
        {PLAY_GAMES, ACCUMULATE},
        {PLAY_CHALLENGES, ACCUMULATE},
        {CREATE_CHALLENGES, ACCUMULATE},
        {PICKUP_CHALLENGES, ACCUMULATE},
        {PLAY_TOURNAMENTS, ACCUMULATE},
        {PLAY_WITH_DIFFERENT_THEMES, ACCUMULATE},
        {FINISH_TURN_FAST, LOWEST},
        {AVERAGE_TURN_TIME, SET},
        {WIN_HEADSUP, ACCUMULATE},
        {LOSE_HEADSUP, ACCUMULATE},
        {WIN_CHALLENGES, ACCUMULATE},
        {LOSE_CHALLENGES, ACCUMULATE},
        {WIN_STREAK, ACCUMULATE},
        {WIN_STREAK_RECORD, HIGHEST},
        {WIN_CATEGORY, ACCUMULATE},
        {LOSE_CATEGORY, ACCUMULATE},
        {WIN_TOURNAMENT_MEDALS, ACCUMULATE},
        {CHOOSE_THEME_TO_PLAY, ACCUMULATE},
        {FINISH_TURNS, ACCUMULATE},
        {TIMEOUT_TURNS, ACCUMULATE},
        {PURCHASE_PRODUCTS, ACCUMULATE},
        {COMPLETE_ACHIEVEMENTS, ACCUMULATE},
    };
    return table;
}

StatProgressType StatCriteria::progressType(const QString& criteria)
{
    const auto found = criterias().find(criteria);
    // SET makes updateProgress refuse every value and completesCriteria answer false.
    return found == criterias().end() ? SET : found->second;
}

} // namespace brivio
