/*
 * Turns a maintenance or a refused session into app events and strips the server's wording from
 * errors, for the request handlers to share.
 */
#include "game/request/CommonFailures.h"

#include "game/App.h"
#include "game/AppParams.h"
#include "game/backend/Backend.h"
#include "game/backend/Session.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"RequestHandler"};

} // namespace

bool enterMaintenanceOn(const Ref<BackendError>& error)
{
    // During a maintenance the event is not sent again.
    if (error->code != BackendError::SERVER_MAINTENANCE || Session::isInMaintenance())
        return false;
    runtime::guarded([&] { App::dispatchEventWith(AppEvent::MAINTENANCE_REPORTED, error); });
    return true;
}

bool signOut()
{
    const bool wasSignedIn = Session::isSignedIn();
    if (wasSignedIn)
        runtime::guarded([] { App::dispatchEventWith(AppEvent::SESSION_REFUSED); });
    // Cleared after the event, so its listeners still find the user.
    Backend::user = nullptr;
    return wasSignedIn;
}

Ref<BackendError> withoutServerDetails(const Ref<BackendError>& error)
{
    if (!error->isServerFailure())
        return error;
    logger.error("The backend has failed : {0}", error);
    // The copy keeps the code and the error data.
    return AppParams::PRESET.SHOW_RPC_ERROR_DETAILS ? error : make<BackendError>(error->code, error->errorData);
}

} // namespace brivio
