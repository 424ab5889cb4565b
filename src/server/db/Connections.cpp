/*
 * Lends out database connections and takes them back when their leases end. They share one
 * writers' mutex, while a separate mutex guards the idle list and the count of opened connections.
 */
#include "server/db/Connections.h"

namespace brivio::server {

namespace {

/// More than the server's workers, which are the threads that use them.
constexpr std::size_t mostConnections = 128;

} // namespace

Connections::Lease::Lease(Connections& owner, std::unique_ptr<Database> database)
    : owner_(&owner)
    , database_(std::move(database))
{
}

Connections::Lease::~Lease()
{
    // A lease that was moved from holds nothing and gives nothing back.
    if (database_)
        owner_->giveBack(std::move(database_));
}

Connections::Connections(const QString& path)
    : path_(path)
    , isShared_(path.isEmpty())
{
    idle_.push_back(std::make_unique<Database>(path_, writers_));
}

Connections::Lease Connections::lend()
{
    std::unique_lock lock(mutex_);
    if (isShared_ || opened_ >= mostConnections)
        returned_.wait(lock, [this] { return !idle_.empty(); });
    if (idle_.empty()) {
        // Counted before unlocking, so that threads opening at the same time cannot pass the bound
        // together. The opening itself runs unlocked, to keep other threads from waiting on it.
        ++opened_;
        lock.unlock();
        try {
            return {*this, std::make_unique<Database>(path_, writers_)};
        } catch (...) {
            const std::scoped_lock again(mutex_);
            --opened_;
            throw;
        }
    }
    auto database = std::move(idle_.back());
    idle_.pop_back();
    return {*this, std::move(database)};
}

std::int64_t Connections::heldBytes()
{
    const std::scoped_lock lock(mutex_);
    std::int64_t bytes = 0;
    // Lent connections are left out because other threads may be using them.
    for (const auto& database : idle_)
        bytes += database->heldBytes();
    return bytes;
}

void Connections::giveBack(std::unique_ptr<Database> database)
{
    {
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(database));
    }
    returned_.notify_one();
}

} // namespace brivio::server
