/*
 * Reports each failure first, then either ends the request or leaves it open behind an offer to
 * send it again.
 */
#include "game/request/BlockingRequestHandler.h"

#include "game/request/CommonFailures.h"

namespace brivio {

void BlockingRequestHandler::onFailure(const Ref<BackendError>& error, BackendRequest& request)
{
    reportFailure(error);
    if (error->code == BackendError::NETWORK_ERROR)
        return askForRetry(request);
    if (error->endsSession())
        signOut();
    // enterMaintenanceOn() returns false when a maintenance is already on, and the user is then
    // asked to retry.
    if (enterMaintenanceOn(error) || error->endsSession() || error->code == BackendError::TOURNAMENT_ALREADY_FINISHED)
        request.processed();
    else
        askForRetry(request, withoutServerDetails(error)->message());
}

} // namespace brivio
