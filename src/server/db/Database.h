#pragma once

#include "server/db/Cell.h"

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace brivio::server {

/// A SQLite file. Statements are constants with `?` for each value, and are prepared once.
/// Every failure throws runtime::Error with one line that names the file.
class Database {
public:
    using Row = std::vector<Cell>;

    /// An empty path gives a database in memory.
    explicit Database(const QString& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void runScript(const char* statements);
    std::vector<Row> query(const std::string& statement, const Row& parameters);

    /// Returns how many rows were changed.
    int run(const std::string& statement, const auto&... parameters)
    {
        query(statement, {toCell(parameters)...});
        return changedRows();
    }

    /// The first column of each row.
    template<class T>
    [[nodiscard]] std::vector<T> column(const std::string& statement, const auto&... parameters)
    {
        std::vector<T> values;
        for (const Row& row : query(statement, {toCell(parameters)...}))
            values.push_back(fromCell<T>(row.front()));
        return values;
    }

    /// The first column of the first row, unless there is no row or it is null.
    template<class T>
    [[nodiscard]] std::optional<T> value(const std::string& statement, const auto&... parameters)
    {
        const auto values = column<std::optional<T>>(statement, parameters...);
        return values.empty() ? std::nullopt : values.front();
    }

    /// Keeps all that `work` changes, or none of it when it throws.
    void transact(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    [[nodiscard]] sqlite3_stmt* prepared(const std::string& statement);
    [[nodiscard]] int changedRows() const;
    void check(int result) const;

    QString path_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

} // namespace brivio::server
