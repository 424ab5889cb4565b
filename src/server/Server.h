#pragma once

#include "server/Options.h"
#include "server/store/ServerState.h"
#include "server/wire/Message.h"

namespace brivio::server {

/// The whole server as a function from request to answer. It has no thread and no timer: what falls due between two
/// requests happens at the start of the second. Any number of threads may call it at once: each request has a
/// connection to the database of its own, and records of its own.
class Server {
public:
    /// Throws runtime::Error, with one line, for broken content or a database that cannot be used.
    explicit Server(Options options);
    ~Server();

    [[nodiscard]] Response handle(const Request& request);

    void setPremium(const QString& username, bool isPremium);
    /// Nothing ends the maintenance.
    void setMaintenance(const std::optional<QString>& message);

    /// Works on the server's state directly, in one transaction.
    void transact(const std::function<void(Context&)>& work);

    /// The memory that the database's connections hold, those that requests have at the moment left aside.
    [[nodiscard]] std::int64_t databaseBytes();

private:
    struct Parts;

    void start(Context& context, state::Storing storing);
    /// Goes on from the latest moment that an earlier run noted, should the system's clock lie behind it.
    void keepAhead(Context& context, state::Storing storing);

    std::unique_ptr<Parts> parts_;
};

} // namespace brivio::server
