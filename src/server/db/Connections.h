#pragma once

#include "server/db/Database.h"

#include <condition_variable>
#include <mutex>

namespace brivio::server {

/// The connections to one database, each lent to one thread at a time. There are as many as threads have needed at
/// once, up to a bound, beyond which a thread waits for one to come back. A database in memory has one only, so that
/// its users take turns with it.
class Connections {
public:
    class Lease {
    public:
        Lease(Connections& owner, std::unique_ptr<Database> database);
        Lease(Lease&&) = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

        [[nodiscard]] Database& operator*() const { return *database_; }

    private:
        Connections* owner_;
        std::unique_ptr<Database> database_;
    };

    /// An empty path stands for a database in memory. Opens the first connection, which throws runtime::Error if the
    /// file cannot be used.
    explicit Connections(const QString& path);

    /// Waits only for a database in memory that another thread has.
    [[nodiscard]] Lease lend();
    /// What the connections that are not lent out hold.
    [[nodiscard]] std::int64_t heldBytes();

private:
    void giveBack(std::unique_ptr<Database> database);

    const QString path_;
    std::size_t opened_ = 1;
    const std::shared_ptr<std::mutex> writers_ = std::make_shared<std::mutex>();
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Database>> idle_;
    bool isShared_ = false;
};

} // namespace brivio::server
