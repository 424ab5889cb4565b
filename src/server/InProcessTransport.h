#pragma once

#include "platform/runtime/Http.h"

namespace brivio::server {

class Server;

/// Hands a game's requests, whatever their host, to a server in the same process.
class InProcessTransport : public runtime::HttpTransport {
public:
    explicit InProcessTransport(std::shared_ptr<Server> server);

    void send(const runtime::HttpRequest& request, runtime::HttpCallback done) override;

private:
    std::shared_ptr<Server> server_;
};

} // namespace brivio::server
