#include "server/db/Database.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace brivio::server {

namespace {

// Long enough for an operator's command and a call to take turns.
constexpr int busyTimeoutMs = 2000;

int bindCell(sqlite3_stmt* statement, int index, const Cell& cell)
{
    if (const auto* integer = std::get_if<qint64>(&cell))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&cell))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<QString>(&cell)) {
        const QByteArray bytes = text->toUtf8();
        return sqlite3_bind_text(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(statement, index);
}

Cell readCell(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, index));
    }
}

/// By default SQLite keeps count of the memory that it holds, under one lock for the whole process that every
/// allocation takes: connections that read side by side would queue for it. Must come before SQLite's first use.
void startSqlite()
{
    static const bool isStarted = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    if (!isStarted)
        throw runtime::Error("SQLite could not start.");
}

/// Thrown out of a reader's work at its first change, and caught by readMostly alone: it is no error.
struct WouldWrite { };

Database::Row readRow(sqlite3_stmt* statement)
{
    Database::Row row(sqlite3_column_count(statement));
    for (int index = 0; Cell & cell : row)
        cell = readCell(statement, index++);
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

std::int64_t Database::heldBytes() const
{
    // Counted by each connection, whether or not SQLite keeps its count for the whole process.
    std::int64_t bytes = 0;
    for (const int kind : {SQLITE_DBSTATUS_CACHE_USED, SQLITE_DBSTATUS_SCHEMA_USED, SQLITE_DBSTATUS_STMT_USED}) {
        int current = 0;
        int highest = 0;
        if (sqlite3_db_status(connection_.get(), kind, &current, &highest, 0) == SQLITE_OK)
            bytes += current;
    }
    return bytes;
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const QString& path, std::shared_ptr<std::mutex> writers)
    : path_(path.isEmpty() ? ":memory:" : path)
    , writers_(std::move(writers))
{
    startSqlite();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path_.toUtf8().constData(), &connection);
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // The log and its index stay when the last connection closes, emptied: a server that starts again on a full disk
    // then finds them, and can read, where it could not make them anew.
    int persists = 1;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_PERSIST_WAL, &persists);
    // A checkpoint gives the log's room back at the next start or close, down to so much.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
              "PRAGMA journal_size_limit = 4194304");
}

Database::~Database() = default;

void Database::runScript(const char* statements)
{
    check(sqlite3_exec(connection_.get(), statements, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::query(const std::string& statement, const Row& parameters)
{
    sqlite3_stmt* const running = prepared(statement);
    const auto reset = qScopeGuard([running] { sqlite3_reset(running); });
    for (int index = 1; const Cell& parameter : parameters)
        check(bindCell(running, index++, parameter));
    if (sqlite3_stmt_readonly(running))
        return step(running);
    if (mode_ == Mode::Reading)
        throw WouldWrite();
    if (mode_ == Mode::Writing)
        return step(running);
    const std::scoped_lock lock(*writers_);
    return step(running);
}

std::vector<Database::Row> Database::step(sqlite3_stmt* running)
{
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(running)) == SQLITE_ROW)
        rows.push_back(readRow(running));
    check(result);
    return rows;
}

void Database::transact(const std::function<void()>& work)
{
    const std::scoped_lock lock(*writers_);
    // Starting a write transaction is itself a change, which would otherwise take the lock again.
    mode_ = Mode::Writing;
    auto undo = qScopeGuard([this] { rollBack(); });
    run("BEGIN IMMEDIATE");
    work();
    run("COMMIT");
    undo.dismiss();
    mode_ = Mode::Idle;
}

void Database::readMostly(const std::function<void()>& work)
{
    run("BEGIN DEFERRED");
    mode_ = Mode::Reading;
    auto undo = qScopeGuard([this] { rollBack(); });
    try {
        work();
    } catch (const WouldWrite&) {
        undo.dismiss();
        rollBack();
        transact(work);
        return;
    }
    run("COMMIT");
    undo.dismiss();
    mode_ = Mode::Idle;
}

void Database::rollBack()
{
    // A failed step may have ended the transaction already, and then this fails harmlessly.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    mode_ = Mode::Idle;
}

sqlite3_stmt* Database::prepared(const std::string& statement)
{
    auto& slot = statements_[statement];
    if (!slot) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), statement.c_str(), -1, &made, nullptr));
        slot.reset(made);
    }
    return slot.get();
}

int Database::changedRows() const
{
    return sqlite3_changes(connection_.get());
}

void Database::check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    const QString message = runtime::format("{0}: {1}", path_, sqlite3_errmsg(connection_.get()));
    if ((result & 0xff) == SQLITE_FULL || (result & 0xff) == SQLITE_IOERR)
        throw DiskRefusal(message);
    throw runtime::Error(message);
}

} // namespace brivio::server
