#pragma once

#include <QString>

#include <chrono>

namespace brivio::server {

class Server;

/// What keeps slow, silent or greedy clients from holding the server.
struct Limits {
    /// Open connections at most, from everyone; further ones are closed at once.
    int connections = 10'000;
    /// Open connections at most from one address.
    int connectionsPerAddress = 1'000;
    /// How long a request may take to arrive whole, head and body, from its first byte or from the connection's
    /// opening; and how long its answer may take to leave.
    std::chrono::seconds requestDeadline{5};
    /// The largest request body, in bytes.
    std::size_t largestBody = 1 << 20;
    /// The threads that run calls.
    int workers = 64;
};

/// Serves HTTP until SIGTERM or SIGINT, after printing the address; port 0 takes any free one.
/// Throws runtime::Error when it cannot listen there.
void listen(Server& server, const QString& host, int port, const Limits& limits);

} // namespace brivio::server
