#include "game/request/CommonFailures.h"

#include "game/AppParams.h"
#include "game/backend/Backend.h"
#include "game/data/GameData.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"RequestHandler"};

} // namespace

bool enterMaintenanceOn(const Ref<BackendError>& error)
{
    if (error->code != BackendError::SERVER_MAINTENANCE || GameData::isInMaintenance())
        return false;
    runtime::guarded([&] { GameData::enterMaintenance(error); });
    return true;
}

bool signOut()
{
    const bool wasSignedIn = GameData::isSignedIn();
    if (wasSignedIn)
        runtime::guarded([] { GameData::logout(); });
    Backend::user = nullptr;
    return wasSignedIn;
}

Ref<BackendError> withoutServerDetails(const Ref<BackendError>& error)
{
    if (!error->isServerFailure())
        return error;
    logger.error("The backend has failed : {0}", error);
    return AppParams::PRESET.SHOW_RPC_ERROR_DETAILS ? error : make<BackendError>(error->code, error->errorData);
}

} // namespace brivio
