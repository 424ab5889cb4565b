#pragma once

#include "game/request/RequestHandler.h"

namespace brivio {

/// For a refresh that nobody waits for: resends after a network error and keeps quiet about any other failure.
class SilentRequestHandler : public RequestHandler {
public:
    /// `onSetback` learns of the first failure or time-out. An answer may still follow it.
    explicit SilentRequestHandler(ResultCallback<amf::Value> onSuccess, FailureCallback onSetback = {});

    void onFailure(const Ref<BackendError>& error, BackendRequest& request) override;
    /// Lets the queue move on. A late answer is still delivered.
    void onTimeout(BackendRequest& request) override;

private:
    void reportSetback(const Ref<BackendError>& error);

    bool hadSetback_ = false;
};

} // namespace brivio
