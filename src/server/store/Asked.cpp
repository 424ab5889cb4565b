#include "server/store/Asked.h"

#include "server/store/Accounts.h"
#include "server/store/Games.h"

#include <set>

namespace brivio::server::asked {

namespace {

bool isPerson(Context& context, const QString& playerId)
{
    return !accounts::load(context, playerId).houseSkill;
}

void add(Familiarity& total, const Familiarity& more)
{
    total.times += more.times;
    total.waiting += more.waiting;
    total.lastAskedAt = std::max(total.lastAskedAt, more.lastAskedAt);
}

/// The questions of the two-player games in which the player's turn is still to come: a new game keeps them for later,
/// yet prefers them to any already shown, since the player may never play that turn. A tournament round is played as
/// soon as it is entered, and one left unplayed never comes back.
Familiarities waiting(Context& context, const QString& playerId)
{
    Familiarities familiarities;
    for (const Database::Row& row : context.database.query(
             "SELECT games.question_ids, games.created_at FROM turns JOIN games ON games.id = turns.game_id "
             "WHERE turns.player_id = ? AND turns.finished_at IS NULL AND games.finished_at IS NULL AND games.mode != "
             "?",
             {toCell(playerId), toCell(static_cast<int>(Mode::Tournament))})) {
        for (const QString& id : fromCell<std::vector<QString>>(row[0]))
            add(familiarities[id], {.waiting = 1, .lastAskedAt = fromCell<Date>(row[1])});
    }
    return familiarities;
}

} // namespace

Familiarities load(Context& context, const QString& playerId)
{
    Familiarities familiarities;
    for (const Database::Row& row : context.database.query(
             "SELECT question_id, times, last_asked_at FROM asked_questions WHERE player_id = ?", {playerId})) {
        familiarities[fromCell<QString>(row[0])] = {.times = fromCell<int>(row[1]),
                                                    .lastAskedAt = fromCell<Date>(row[2])};
    }
    return familiarities;
}

std::vector<QString> drawFor(Context& context, const std::vector<QString>& playerIds,
                             const std::vector<QString>& themeIds, const std::vector<int>& difficulties)
{
    Familiarities together;
    for (const QString& playerId : std::set(playerIds.begin(), playerIds.end())) {
        if (!isPerson(context, playerId))
            continue;
        for (const Familiarities& part : {load(context, playerId), waiting(context, playerId)}) {
            for (const auto& [id, familiarity] : part)
                add(together[id], familiarity);
        }
    }
    return context.content.questions.draw(context.dice, themeIds, difficulties, together);
}

void record(Context& context, const QString& playerId, const std::vector<QString>& questionIds)
{
    for (const QString& id : questionIds) {
        context.database.run("INSERT INTO asked_questions (player_id, question_id, times, last_asked_at) "
                             "VALUES (?, ?, 1, ?) ON CONFLICT (player_id, question_id) "
                             "DO UPDATE SET times = times + 1, last_asked_at = excluded.last_asked_at",
                             playerId, id, context.now());
    }
    context.database.run("DELETE FROM asked_questions WHERE player_id = ?1 AND question_id NOT IN "
                         "(SELECT question_id FROM asked_questions WHERE player_id = ?1 "
                         "ORDER BY last_asked_at DESC, question_id LIMIT ?2)",
                         playerId, mostRemembered);
}

void recordShown(Context& context, const QString& playerId, const std::vector<QString>& gameQuestionIds,
                 std::size_t displayed)
{
    // The device was given the questions that are still in the content, in the game's order.
    const auto questions = context.content.questions.find(gameQuestionIds);
    if (questions.empty() || displayed == 0 || !isPerson(context, playerId))
        return;
    std::vector<QString> shown;
    for (std::size_t position = 0; position < std::min(displayed, questions.size()); ++position)
        shown.push_back(questions[position]->id);
    record(context, playerId, shown);
}

} // namespace brivio::server::asked
