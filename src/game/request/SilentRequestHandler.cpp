#include "game/request/SilentRequestHandler.h"

#include "game/request/CommonFailures.h"

namespace brivio {

SilentRequestHandler::SilentRequestHandler(ResultCallback<amf::Value> onSuccess)
    : RequestHandler(std::move(onSuccess), {})
{
}

void SilentRequestHandler::onFailure(const Ref<BackendError>& error, BackendRequest& request)
{
    if (error->code == BackendError::NETWORK_ERROR)
        return request.resendAfter(NETWORK_ERROR_RETRY_DELAY);
    enterMaintenanceOn(error);
    request.processed();
}

} // namespace brivio
