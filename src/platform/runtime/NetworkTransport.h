#pragma once

#include "platform/runtime/Http.h"

class QNetworkAccessManager;

namespace runtime {

/// HTTP over the real network, with TLS verified. Needs the Qt application.
class NetworkTransport : public HttpTransport {
public:
    NetworkTransport();
    ~NetworkTransport() override;

    void send(const HttpRequest& request, HttpCallback done) override;

    /// Blocks until every exchange has ended: for a program that does not run the real loop.
    void waitUntilIdle() const;

private:
    int pending_ = 0;
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace runtime
