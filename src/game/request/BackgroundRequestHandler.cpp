#include "game/request/BackgroundRequestHandler.h"

#include "game/App.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/Session.h"
#include "game/request/CommonFailures.h"
#include "game/request/RequestManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"BackgroundRequestHandler"};

} // namespace

void BackgroundRequestHandler::onFailure(const Ref<BackendError>& error, BackendRequest& request)
{
    if (error->code == BackendError::NETWORK_ERROR)
        return request.resendAfter(NETWORK_ERROR_RETRY_DELAY);
    if (error->code == BackendError::NOT_ENOUGH_COINS || error->code == BackendError::NOT_ENOUGH_TICKETS)
        return takeServersBalance(request);
    if (error->code != BackendError::SERVER_MAINTENANCE && !error->endsSession())
        return countFailure(request);

    // Neither is the call's fault: it waits for the maintenance to end or for its player to sign in again.
    if (error->endsSession()) {
        RequestManager::cancelAllRequests();
        signOut();
    } else if (!Session::isInMaintenance()) {
        RequestManager::cancelAllRequests();
        enterMaintenanceOn(error);
    }
    request.processed(BackendRequest::Release::Postponed);
}

// The backend refused a charge that it could not cover: the device spent what the player does not have, and its own
// count is wrong. Sending it again changes nothing; the player the backend holds replaces the device's.
void BackgroundRequestHandler::takeServersBalance(BackendRequest& request)
{
    logger.warn("The backend cannot cover {0}; taking its balance.", request);
    request.processed();
    if (Session::isSignedIn())
        App::dispatchEventWith(AppEvent::BALANCE_REFUSED);
}

void BackgroundRequestHandler::countFailure(BackendRequest& request)
{
    if (++failures_ <= MAX_NUM_FAILURE) {
        logger.warn("Retrying ({0}/{1}) : {2}", failures_, MAX_NUM_FAILURE, request);
        request.send();
    } else {
        logger.error("Failed too many times : {0}", request);
        request.processed();
    }
}

} // namespace brivio
