#include "game/request/SilentRequestHandler.h"

#include "game/request/CommonFailures.h"

namespace brivio {

SilentRequestHandler::SilentRequestHandler(ResultCallback<amf::Value> onSuccess, FailureCallback onSetback)
    : RequestHandler(std::move(onSuccess), std::move(onSetback))
{
}

void SilentRequestHandler::onFailure(const Ref<BackendError>& error, BackendRequest& request)
{
    reportSetback(error);
    if (error->code == BackendError::NETWORK_ERROR)
        return request.resendAfter(NETWORK_ERROR_RETRY_DELAY);
    enterMaintenanceOn(error);
    request.processed();
}

void SilentRequestHandler::onTimeout(BackendRequest& request)
{
    reportSetback(make<BackendError>(BackendError::REQUEST_TIMEOUT));
    request.processed();
}

void SilentRequestHandler::reportSetback(const Ref<BackendError>& error)
{
    if (!std::exchange(hadSetback_, true))
        reportFailure(error);
}

} // namespace brivio
