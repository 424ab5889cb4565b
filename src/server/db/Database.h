#pragma once

#include "platform/runtime/Guard.h"
#include "server/db/Cell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace brivio::server {

/// A connection to a SQLite file. Statements are constants with `?` for each value, and are prepared once for each
/// connection. Every failure throws runtime::Error with one line that names the file.
///
/// Connections to one file may read at the same time, each on its own thread. They write one at a time, under a lock
/// that they share, which is held only while a write transaction (or a lone changing statement) runs. It lets a
/// thread that is running take it before one that would first have to be woken, which keeps the writers moving when
/// the cores are busy.
class Database {
public:
    /// What a full disk, or one that refuses to write, fails with.
    class DiskRefusal : public runtime::Error {
    public:
        using Error::Error;
    };

    using Row = std::vector<Cell>;

    /// An empty path gives a database in memory, which has one connection only.
    explicit Database(const QString& path, std::shared_ptr<std::mutex> writers = std::make_shared<std::mutex>());
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// The memory that SQLite holds for this connection: its pages, its schema and its statements.
    [[nodiscard]] std::int64_t heldBytes() const;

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
    /// The same, but `work` starts as a reader beside the other connections. If it turns out to change something, it
    /// is undone at that point and run again from the start as a writer, so `work` must be safe to repeat.
    void readMostly(const std::function<void()>& work);

    [[nodiscard]] const QString& path() const { return path_; }
    /// Within a transaction that has changed something, or that runs as a writer from the start.
    [[nodiscard]] bool isWriting() const { return mode_ == Mode::Writing; }

private:
    enum class Mode { Idle, Reading, Writing };

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    [[nodiscard]] sqlite3_stmt* prepared(const std::string& statement);
    [[nodiscard]] int changedRows() const;
    void check(int result) const;

    /// Runs one statement. A changing one outside a transaction takes the lock for itself.
    std::vector<Row> step(sqlite3_stmt* running);
    void rollBack();

    QString path_;
    std::shared_ptr<std::mutex> writers_;
    Mode mode_ = Mode::Idle;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

} // namespace brivio::server
