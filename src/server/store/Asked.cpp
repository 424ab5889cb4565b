#include "server/store/Asked.h"

namespace brivio::server::asked {

Familiarities load(Context& context, const QString& playerId)
{
    Familiarities familiarities;
    for (const Database::Row& row : context.database.query(
             "SELECT question_id, times, last_asked_at FROM asked_questions WHERE player_id = ?", {playerId})) {
        familiarities[fromCell<QString>(row[0])] = {fromCell<int>(row[1]), fromCell<Date>(row[2])};
    }
    return familiarities;
}

std::vector<QString> drawFor(Context& context, const QString& playerId, const std::vector<QString>& themeIds,
                             const std::vector<int>& difficulties)
{
    return context.content.questions.draw(context.dice, themeIds, difficulties, load(context, playerId));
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

} // namespace brivio::server::asked
