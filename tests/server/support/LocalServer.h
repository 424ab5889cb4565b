#pragma once

#include "server/Server.h"
#include "server/db/Database.h"
#include "server/support/Caller.h"

#include <QTemporaryDir>

namespace brivio::server::test {

/// A server on the runtime's clock, with a copy of the content that a test may edit.
class LocalServer {
public:
    LocalServer();

    /// Starts it, or starts it again on the same database.
    void start();
    /// Replaces what a regular expression matches in a content file. `^` and `$` match at each line.
    void edit(const QString& file, const QString& pattern, const QString& replacement) const;
    void configure(const QString& key, const QString& value) const;

    [[nodiscard]] Caller stranger();
    [[nodiscard]] Caller newPlayer(const QString& username, const QString& email = "");
    /// Every row of every table.
    [[nodiscard]] std::vector<Database::Row> dump() const;

    QTemporaryDir folder;
    Options options;
    std::shared_ptr<Server> server;
};

} // namespace brivio::server::test
