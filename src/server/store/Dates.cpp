#include "server/store/Dates.h"

#include "game/model/Week.h"

namespace brivio::server::dates {

namespace {

/// The moments that the server noted as they passed, each its clock's now at the time.
constexpr std::array noted{
    "SELECT max(used_at) FROM sessions",
    "SELECT max(applied_at) FROM applied_reports",
    "SELECT max(signed_in_at) FROM sign_in_places",
    "SELECT max(created_at) FROM players",
    "SELECT max(updated_at) FROM games",
    "SELECT max(sent_at) FROM messages",
};

/// The stored dates go by the name `…_at`, in every table, so that a table added later is brought back too.
constexpr auto datedColumns = "SELECT tables.name, columns.name FROM sqlite_schema AS tables, "
                              "pragma_table_info(tables.name) AS columns "
                              "WHERE tables.type = 'table' AND columns.name LIKE '%\\_at' ESCAPE '\\'";

/// Week starts must stay on the ladder's instants.
constexpr std::array weeks{
    "UPDATE players SET week_start = ?1 WHERE week_start > ?1",
    "UPDATE games SET week_start = ?1 WHERE week_start > ?1",
    // A week that the player has already begun now keeps its results; the one from the future stays apart.
    "UPDATE OR IGNORE player_weeks SET week_start = ?1 WHERE week_start > ?1",
};

} // namespace

std::optional<Date> latestNoted(Database& database)
{
    std::optional<Date> latest;
    for (const char* statement : noted) {
        if (const auto date = database.value<Date>(statement); date && (!latest || *date > *latest))
            latest = date;
    }
    return latest;
}

void bringBack(Context& context, Millis gap)
{
    Database& database = context.database;
    const Date now = context.now();
    for (const auto& row : database.query(datedColumns, {})) {
        const std::string table = fromCell<QString>(row[0]).toStdString();
        const std::string column = fromCell<QString>(row[1]).toStdString();
        database.run("UPDATE " + table + " SET " + column + " = " + column + " - ?1 WHERE " + column + " > ?2",
                     gap.count(), now);
    }
    database.run("UPDATE settings SET value = value - ?1 WHERE name = 'content date' AND value > ?2", gap.count(), now);
    for (const char* statement : weeks)
        database.run(statement, Week::getStart(now, context));
}

} // namespace brivio::server::dates
