#pragma once

#include "game/request/RequestHandler.h"

namespace brivio {

/// For a refresh that nobody waits for: resends after a network error and keeps quiet about any other failure.
class SilentRequestHandler : public RequestHandler {
public:
    static constexpr double TIMEOUT = BackendRequest::DEFAULT_TIMEOUT;

    /// Whoever makes the call hears of no failure. `onStalled` only lets a screen that waits for the call stop
    /// waiting: it is called once, with nothing, when a try fails or times out, and the call goes on as it would.
    explicit SilentRequestHandler(ResultCallback<amf::Value> onSuccess, Callback onStalled = {});

    void onFailure(const Ref<BackendError>& error, BackendRequest& request) override;
    /// Lets the queue move on. A late answer is still delivered.
    void onTimeout(BackendRequest& request) override;

private:
    void stalled();

    Callback onStalled_;
};

} // namespace brivio
