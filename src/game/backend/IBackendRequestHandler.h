#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class BackendRequest;

/// Decides what the outcome of one request means. After a success the request releases itself; after a failure or a
/// time-out the handler has to resend it or release it, or its queue waits for ever.
class IBackendRequestHandler {
public:
    static constexpr double NO_TIMEOUT = -1;

    virtual ~IBackendRequestHandler() = default;

    virtual void onSuccess(const amf::Value& result, BackendRequest& request) = 0;
    virtual void onFailure(const Ref<BackendError>& error, BackendRequest& request) = 0;
    /// Seconds.
    [[nodiscard]] virtual double timeoutAfter() const = 0;
    virtual void onTimeout(BackendRequest& request) = 0;
    virtual void onCancel() { }
};

} // namespace brivio
