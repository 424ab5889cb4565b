#pragma once

#include "game/request/RequestHandler.h"

namespace brivio {

/// For a refresh that nobody waits for: resends after a network error and keeps quiet about any other failure.
class SilentRequestHandler : public RequestHandler {
public:
    explicit SilentRequestHandler(ResultCallback<amf::Value> onSuccess);

    void onFailure(const Ref<BackendError>& error, BackendRequest& request) override;
    /// Lets the queue move on. A late answer is still delivered.
    void onTimeout(BackendRequest& request) override { request.processed(); }
};

} // namespace brivio
