/*
 * True only on iOS, for a version number above the configured one; an equal number gives false.
 */
#include "game/data/AppleValidation.h"

#include "game/AppParams.h"
#include "game/backend/Config.h"
#include "game/device/Device.h"

namespace brivio {

bool AppleValidation::isInValidation()
{
    return Device::isIos()
        && AppParams::VERSION()->versionNumber() > Config::getInt("APPLE_LAST_VALIDATED_VERSION_NUMBER");
}

} // namespace brivio
