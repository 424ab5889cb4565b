#pragma once

#include "game/backend/IBackendRequestHandler.h"

namespace brivio {

/// For a credit or a report: calls nobody back, and resends until the backend takes it or has refused it too often.
class BackgroundRequestHandler : public IBackendRequestHandler {
public:
    static constexpr int MAX_NUM_FAILURE = 3;

    void onSuccess(const amf::Value&, BackendRequest&) override { }
    void onFailure(const Ref<BackendError>& error, BackendRequest& request) override;
    [[nodiscard]] double timeoutAfter() const override { return NO_TIMEOUT; }
    void onTimeout(BackendRequest&) override { }

private:
    void takeServersBalance(BackendRequest& request);
    void countFailure(BackendRequest& request);

    int failures_ = 0;
};

} // namespace brivio
