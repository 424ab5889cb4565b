#pragma once

#include <QString>

#include <chrono>

namespace brivio::server {

class Server;

/// What keeps slow, silent or greedy clients from holding the server.
struct Limits {
    /// Open connections, each with a thread that waits for its requests. Further ones wait to be accepted.
    int connections = 512;
    /// How long a client may leave the server waiting for the next bytes of a request. Idle connections close sooner.
    std::chrono::seconds readTimeout{5};
    /// The largest request body, in bytes.
    std::size_t largestBody = 1 << 20;
};

/// Serves HTTP until SIGTERM or SIGINT, after printing the address; port 0 takes any free one.
/// Throws runtime::Error when it cannot listen there.
void listen(Server& server, const QString& host, int port, const Limits& limits);

} // namespace brivio::server
