/*
 * Compares the running version with the one cached by the last launch and with the configured
 * minimum. A changed version clears the cache, and one below the minimum brings up a prompt that
 * leads to the store. init() must run before clearCacheOnNewVersion(), which stores the running
 * version: after that the cached version is no longer null and a first launch would go unnoticed.
 */
#include "game/start/VersionChecker.h"

#include "game/AppParams.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/device/Device.h"
#include "game/localization/getLS.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/UrlOpener.h"

namespace brivio {

namespace {

const runtime::Logger logger{"VersionChecker"};

bool firstLaunch = false;

void openStore()
{
    if (!Device::isAndroid() && !Device::isIos())
        return;
    const QString address = Device::isAndroid()
        ? "market://details?id=" + AppParams::APP_ID_ANDROID()
        : "https://itunes.apple.com/us/app/id" + AppParams::APP_ID_IOS() + "?mt=8";
    logger.info("Opening {0}", address);
    runtime::UrlOpener::open(address);
}

void showUpdatePrompt()
{
    const auto alert =
        AlertBlue::show(getLSMarkup("VERSION_UPDATE_POPUP"), {.title = getLS("VERSION_UPDATE_POPUP_TITLE")});
    // Closing the prompt shows it again, so a player with an old version cannot get past it. On
    // other devices than Android and iOS no store opens, but the prompt still returns.
    alert->addEventListener(ui::Alert::CLOSE, alert.get(), [] {
        openStore();
        showUpdatePrompt();
    });
}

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
    // Any difference counts, so going from 42 back to 41 clears the cache as well. Without a
    // cached version nothing is cleared.
    const bool differs = last && last->versionNumber() != running->versionNumber();
    if (!last)
        logger.info("First launch, with version {0}.", running);
    if (differs) {
        logger.info("Last used version ({0}) differs from the app version ({1}), clearing cache.", last, running);
        CacheManager::clearOnNewVersion();
    }
    Cache::lastUsedVersion.put(running);
    return differs;
}

void VersionChecker::checkVersion(const Callback& onSuccess, const Callback& onFailure)
{
    const int minimum = Config::getInt("MIN_REQUIRED_VERSION");
    const int running = AppParams::VERSION()->versionNumber();
    logger.info("Minimum version : {0}, app version : {1}", minimum, running);

    const bool isRecentEnough = running >= minimum;
    logger.info(isRecentEnough ? "App version is recent enough." : "App version is too old, update needed!");
    if (!isRecentEnough)
        showUpdatePrompt();
    // An empty callback is skipped.
    if (const Callback& next = isRecentEnough ? onSuccess : onFailure)
        next();
}

} // namespace brivio
