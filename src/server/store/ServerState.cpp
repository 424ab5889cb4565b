/*
 * Keeps facts about the server itself in the database: named values in `settings`, and each
 * category and theme id it has served in `served_ids`. publish() uses both to date the content and
 * to bring back records that have left it. With Storing::No the launch count and the date are
 * still worked out and returned, but nothing is written.
 */
#include "server/store/ServerState.h"

namespace brivio::server::state {

namespace {

template<class T>
std::optional<T> read(Context& context, const char* name)
{
    return context.database.value<T>("SELECT value FROM settings WHERE name = ?", name);
}

void write(Context& context, const char* name, const auto& value)
{
    context.database.run("INSERT OR REPLACE INTO settings VALUES (?, ?)", name, value);
}

Date revisionDate(Context& context, const QString& digest, Storing storing)
{
    const auto previous = read<Date>(context, "content date");
    // Unchanged content keeps its date across restarts.
    if (previous && read<QString>(context, "content digest") == digest)
        return *previous;
    // Changed content is dated at least a second after the previous date, even if the clock has
    // stepped back: with a previous 12:00:05 and a clock at 12:00:03 it gets 12:00:06. With no
    // previous date the present wins.
    const Date date = std::max(context.now(), previous.value_or(Date()) + std::chrono::seconds(1));
    if (storing == Storing::Yes) {
        write(context, "content date", date);
        write(context, "content digest", digest);
    }
    return date;
}

std::vector<QString> idsEverServed(Context& context, const char* kind, const auto& records, Storing storing)
{
    // Present ids are stored before the table is read, so the result holds them along with the old
    // ones. Rows are told apart by kind but not by edition, so editions share their ids.
    for (const auto& record : records) {
        if (storing == Storing::Yes)
            context.database.run("INSERT OR IGNORE INTO served_ids VALUES (?, ?)", kind, record->id);
    }
    return context.database.column<QString>("SELECT id FROM served_ids WHERE kind = ?", kind);
}

} // namespace

int countLaunch(Context& context, Storing storing)
{
    const int launches = read<int>(context, "launches").value_or(0) + 1;
    if (storing == Storing::Yes)
        write(context, "launches", launches);
    return launches;
}

void publish(Context& context, Content& content, Storing storing)
{
    const Date date = revisionDate(context, content.digest(), storing);
    for (Edition& edition : content.editions) {
        for (const QString& id : idsEverServed(context, "category", edition.categories, storing))
            edition.retireCategory(id);
        for (const QString& id : idsEverServed(context, "theme", edition.themes, storing))
            edition.retireTheme(id);
        // Set last, once the edition also has its retired records.
        edition.setRevisionDate(date);
    }
}

std::optional<QString> maintenance(Context& context)
{
    return read<QString>(context, "maintenance");
}

void setMaintenance(Context& context, const std::optional<QString>& message)
{
    write(context, "maintenance", message);
}

} // namespace brivio::server::state
