/*
 * Deals with the failures and timeouts of calls that nobody waits for: a network error has the
 * call resent after a delay, while any other failure is logged and ends the call.
 */
#include "game/request/SilentRequestHandler.h"

#include "game/request/CommonFailures.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"SilentRequestHandler"};

} // namespace

SilentRequestHandler::SilentRequestHandler(ResultCallback<amf::Value> onSuccess, Callback onStalled)
    : RequestHandler(std::move(onSuccess), {}, TIMEOUT)
    , onStalled_(std::move(onStalled))
{
}

void SilentRequestHandler::onFailure(const Ref<BackendError>& error, BackendRequest& request)
{
    // Comes first on both paths, so a waiting screen is released even when the call is about to be
    // resent.
    stalled();
    if (error->code == BackendError::NETWORK_ERROR)
        return request.resendAfter(NETWORK_ERROR_RETRY_DELAY);
    enterMaintenanceOn(error);
    logger.info("{0} ended quietly : {1}", request, error);
    request.processed();
}

void SilentRequestHandler::onTimeout(BackendRequest& request)
{
    stalled();
    logger.info("{0} timed out; its answer may still come.", request);
    request.processed();
}

void SilentRequestHandler::stalled()
{
    // Emptying the member before the call keeps the notice to one: a failed try followed by a
    // timed-out resend reports once.
    if (auto onStalled = std::exchange(onStalled_, nullptr))
        runtime::guarded(onStalled);
}

} // namespace brivio
