#pragma once

#include <QString>

#include <chrono>
#include <set>
#include <string>

namespace brivio::server {

class Server;

/// What keeps slow, silent or greedy clients from holding the server.
struct Limits {
    /// Open connections at most, from everyone; further ones are closed at once.
    int connections = 10'000;
    /// Open connections at most from one address: enough for an office of players behind one address, each device
    /// keeping a few, and a small share of the whole.
    int connectionsPerAddress = 256;
    /// How long a request may take to arrive whole, head and body, from its first byte or from the connection's
    /// opening; and how long its answer may take to leave.
    std::chrono::seconds requestDeadline{5};
    /// The largest request body, in bytes.
    std::size_t largestBody = 1 << 20;
    /// The bytes that requests in flight, head and body, may hold from one address, and from all; a request past
    /// either is refused at once.
    std::size_t heldBytesPerAddress = 32 << 20;
    std::size_t heldBytes = 256 << 20;
    /// The threads that run calls.
    int workers = 64;
    /// The proxies in front, which do their own limiting for each client: their connections count towards
    /// `connections` only, and a request's bytes and everything else count for the client that they forward.
    std::set<std::string> trustedProxies;
};

/// Serves HTTP until SIGTERM or SIGINT, after printing the address; port 0 takes any free one.
/// Throws runtime::Error when it cannot listen there.
void listen(Server& server, const QString& host, int port, const Limits& limits);

} // namespace brivio::server
