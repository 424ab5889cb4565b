/*
 * Compares the running version with the last one used and with the server's minimum. init() must
 * run before clearCacheOnNewVersion(), which stores the running version and would make a first
 * launch look like a later one. The two flags live in memory and describe this launch only.
 */
#include "game/data/VersionChecker.h"

#include "game/App.h"
#include "game/AppParams.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"VersionChecker"};

bool firstLaunch = false;
bool clearedForNewVersion = false;

} // namespace

void VersionChecker::init()
{
    firstLaunch = !Cache::lastUsedVersion.get();
    logger.info("VersionChecker initialized (first launch : {0}).", firstLaunch);
}

bool VersionChecker::isFirstLaunch()
{
    return firstLaunch;
}

bool VersionChecker::clearCacheOnNewVersion()
{
    const Ref<Version> last = Cache::lastUsedVersion.get();
    const Ref<Version> running = AppParams::VERSION();
    // On a first launch there is no last version, so this is false and nothing is cleared. A
    // downgrade differs just as an upgrade does.
    const bool differs = last && last->versionNumber() != running->versionNumber();
    if (!last)
        logger.info("First launch, with version {0}.", running);
    if (differs) {
        logger.info("Last used version ({0}) differs from the app version ({1}), clearing cache.", last, running);
        CacheManager::clearOnNewVersion();
    }
    // Stored after the clearing, so that the entry stands whatever was removed.
    Cache::lastUsedVersion.put(running);
    clearedForNewVersion = differs;
    return differs;
}

bool VersionChecker::hasClearedCacheOnNewVersion()
{
    return clearedForNewVersion;
}

void VersionChecker::checkVersion(const Callback& onSuccess, const Callback& onFailure)
{
    const int minimum = Config::getInt("MIN_REQUIRED_VERSION");
    const int running = AppParams::VERSION()->versionNumber();
    logger.info("Minimum version : {0}, app version : {1}", minimum, running);

    // The minimum itself is accepted: with a minimum of 12, version 12 passes and 11 is refused.
    const bool isRecentEnough = running >= minimum;
    logger.info(isRecentEnough ? "App version is recent enough." : "App version is too old, update needed!");
    if (!isRecentEnough)
        App::dispatchEventWith(AppEvent::VERSION_REFUSED);
    // The refusal event goes out before the failure callback, and an empty callback is skipped.
    if (const Callback& next = isRecentEnough ? onSuccess : onFailure)
        next();
}

} // namespace brivio
