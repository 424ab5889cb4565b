#pragma once

#include "game/request/RequestHandler.h"

namespace brivio {

/// For a call without which the flow cannot go on: reports every failure, then has the user retry.
class BlockingRequestHandler : public RequestHandler {
public:
    static constexpr double DEFAULT_TIMEOUT = 60;

    using RequestHandler::RequestHandler;

    void onFailure(const Ref<BackendError>& error, BackendRequest& request) override;
    void onTimeout(BackendRequest&) override { }
};

} // namespace brivio
