/*
 * Loads and saves how far a player got in one week's tournament. A player with a house skill has
 * no row read: the result is worked out from the skill and the clock at each load, and so grows as
 * the week passes.
 */
#include "server/store/Weeks.h"

#include "game/model/Week.h"
#include "server/db/Table.h"

namespace brivio::server::weeks {

namespace {

const Table<WeekRow> table{
    "player_weeks",
    "player_id, week_start",
    {
        {"player_id", &WeekRow::playerId},
        {"week_start", &WeekRow::start},
        {"game_id", &WeekRow::gameId},
        {"best_step", &WeekRow::bestStep},
        {"medals", &WeekRow::medals},
    },
};

/// A house player climbs through the week, up to the first round whose opposition is better than they are.
Step houseBestStep(const Context& context, int skill, Date start)
{
    const auto& steps = context.ladder().steps();
    // Rounds open evenly over the week, the first at its start. Two days into a seven-day week
    // with 7 steps, 1 + 2 * 7 / 7 = 3 are open. For a past week the number exceeds the ladder, and
    // the loop ends with it.
    const auto stepsSoFar = 1 + (context.now() - start) * std::ssize(steps) / Week::getDuration(context);
    Step best;
    for (int count = 0; const auto& [step, opposition] : steps) {
        // The skill is held against the middle of the opposition's range: for 1000 to 1200, 1100
        // goes on and 1099 stops. Failing at the first round leaves the step empty.
        if (count++ >= stepsSoFar || skill < (opposition.lowestRating + opposition.highestRating) / 2)
            break;
        best = step;
    }
    return best;
}

} // namespace

WeekRow load(Context& context, const Account& player, Date start)
{
    if (player.houseSkill)
        return {.playerId = player.id, .start = start, .bestStep = houseBestStep(context, *player.houseSkill, start)};
    return table.first(context.database, "WHERE player_id = ? AND week_start = ?", player.id, start)
        .value_or(WeekRow{player.id, start});
}

void save(Context& context, const WeekRow& week)
{
    table.save(context.database, week);
}

} // namespace brivio::server::weeks
