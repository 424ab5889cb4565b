#pragma once

#include <QString>

namespace brivio::server {

class Server;

/// Serves HTTP until SIGTERM or SIGINT, after printing the address; port 0 takes any free one.
/// Throws runtime::Error when it cannot listen there.
void listen(Server& server, const QString& host, int port);

} // namespace brivio::server
