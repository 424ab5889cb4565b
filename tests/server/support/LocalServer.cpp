/*
 * Runs a real server in a temporary folder that holds its database, content and outbox. Edits go
 * to the copied content, and start builds a new server from the current options on the same
 * database.
 */
#include "server/support/LocalServer.h"

#include "platform/runtime/Storage.h"
#include "server/Context.h"

#include <QRegularExpression>

#include <filesystem>

namespace brivio::server::test {

// The paths come from `folder`, which must therefore be declared before `options`.
LocalServer::LocalServer()
    : options{
        .databasePath = folder.filePath("brivio.db"),
        .contentFolder = folder.filePath("content"),
        .outboxFolder = folder.filePath("outbox"),
        .passwordCost = secrets::HashCost::Cheap,
    }
{
    std::filesystem::copy(installedContent().toStdString(), options.contentFolder.toStdString(),
                          std::filesystem::copy_options::recursive);
}

void LocalServer::start()
{
    // Lets go of the old server before the new one opens the same database.
    server.reset();
    server = std::make_shared<Server>(options);
}

void LocalServer::edit(const QString& file, const QString& pattern, const QString& replacement) const
{
    const QString path = options.contentFolder + '/' + file;
    const QString before = runtime::Storage::read(path).value();
    const QString after =
        QString(before).replace(QRegularExpression(pattern, QRegularExpression::MultilineOption), replacement);
    // A pattern that matches nothing throws, so a test cannot run on content it believes it
    // changed.
    if (after == before || !runtime::Storage::write(path, after.toUtf8()))
        throw Error("Nothing in " + file + " was changed by " + pattern);
}

void LocalServer::configure(const QString& key, const QString& value) const
{
    edit("config.txt", '^' + key + " =.*", key + " = " + value);
}

Caller LocalServer::stranger()
{
    if (!server)
        start();
    // The server is looked up at each call, so a caller goes on working after a restart, but it
    // must not outlive this object.
    return Caller([this](const Request& request) { return server->handle(request); });
}

Caller LocalServer::newPlayer(const QString& username, const QString& email)
{
    return stranger().signUp(username, email);
}

std::vector<Database::Row> LocalServer::dump() const
{
    std::vector<Database::Row> rows;
    server->transact([&](Context& context) {
        for (const auto& table :
             context.database.column<QString>("SELECT name FROM sqlite_schema WHERE type = 'table'"))
            std::ranges::move(context.database.query("SELECT * FROM " + table.toStdString(), {}), back_inserter(rows));
    });
    return rows;
}

} // namespace brivio::server::test
