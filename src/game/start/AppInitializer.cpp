#include "game/start/AppInitializer.h"

#include "game/AppParams.h"
#include "game/ads/Ads.h"
#include "game/analytics/Analytics.h"
#include "game/assets/AppBackground.h"
#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/backend/Backend.h"
#include "game/cache/Cache.h"
#include "game/controls/player/AvatarParts.h"
#include "game/controls/social/FBPeriodicRequestsHandler.h"
#include "game/controls/social/ShareFirstGamePopup.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/data/Tickets.h"
#include "game/data/VersionChecker.h"
#include "game/device/Device.h"
#include "game/gamecenter/GameCenterHandler.h"
#include "game/localization/LocaleManager.h"
#include "game/notifhandler/NotifHandler.h"
#include "game/ogury/Ogury.h"
#include "game/screens/FullDeviceNotice.h"
#include "game/screens/Screens.h"
#include "game/screens/SplashScreen.h"
#include "game/service/AppService.h"
#include "game/settings/Deployment.h"
#include "game/social/Social.h"
#include "game/start/AppTimer.h"
#include "game/start/AutoConnect.h"
#include "game/theme/AppTheme.h"
#include "platform/display/Gestures.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AppInitializer"};

struct Progress {
    Callback onAppInitialized;
    FailureCallback onAppUpdateError;
    Ref<AppUpdateResult> appUpdateResult;
    bool isArtReady = false;
    bool isSequenceComplete = false;
    bool hasDeferredUpdateError = false;
    Ref<BackendError> deferredUpdateError;
} progress;

void step(const char* name, const Callback& work)
{
    logger.info("{0} ...", name);
    AppTimer::time(name, work);
}

/// Whichever of the two branches comes second goes on.
void join()
{
    if (progress.isSequenceComplete && progress.appUpdateResult)
        progress.onAppInitialized();
}

void appUpdateFetched(const Ref<AppUpdateResult>& update)
{
    progress.appUpdateResult = update;
    AppTimer::end("Fetch updates");
    join();
}

void appUpdateFailed(const Ref<BackendError>& error)
{
    if (progress.isArtReady)
        return progress.onAppUpdateError(error);
    progress.hasDeferredUpdateError = true;
    progress.deferredUpdateError = error;
}

void initNativeServices()
{
    step("Game service", GameCenterHandler::init);
    step("Social network", Social::init);
    step("Notifications", NotifHandler::init);
    step("Ads", [] { Ads::init(VersionChecker::isFirstLaunch()); });
    step("Ogury", [] {
        Ogury::log.sendTo("Ogury");
        Ogury::start();
    });
}

void initSingletons()
{
    AutoConnect::init();
    GameData::init();
    FriendsRanking::init();
    AchievementsProgress::init();
    FBPeriodicRequestsHandler::init();
    Tickets::init();
    AvatarParts::init();
    ShareFirstGamePopup::init();
}

void onAssetsReady()
{
    AppTimer::end("Generate assets");
    step("UI theme", AppTheme::initialize);
    progress.isArtReady = true;
    if (progress.hasDeferredUpdateError) {
        logger.info("The app update failed while the splash screen was shown.");
        progress.onAppUpdateError(std::exchange(progress.deferredUpdateError, nullptr));
    }
    step("Init native services", initNativeServices);
    step("Init singletons", initSingletons);
    progress.isSequenceComplete = true;
    join();
}

/// The groups are drawn on the other cores ahead of their turn, and each is packed into its pages on this thread as
/// its turn comes; they still complete one after the other. A group that was not drawn ahead (the disk cache is tried
/// first) is drawn while the one before is packed.
void generateAssets(std::size_t numAssetsReady)
{
    if (numAssetsReady == ART_GROUPS.size())
        return onAssetsReady();
    drawAssetsAhead(
        std::span(ART_GROUPS).subspan(numAssetsReady, std::min<std::size_t>(2, ART_GROUPS.size() - numAssetsReady)),
        App::scale);
    initAssets(ART_GROUPS.at(numAssetsReady), App::scale, [numAssetsReady] { generateAssets(numAssetsReady + 1); });
}

void prepareAssets()
{
    const runtime::Device& device = runtime::Device::current();
    App::scale = App::scaleFor(device.screenSize);
    App::picQuality = App::picQualityFor(App::scale);
    logger.info("Screen of {0} x {1} at {2} dpi : scale {3}, picture quality {4}", device.screenSize.width(),
                device.screenSize.height(), device.dpi, App::scale,
                std::array{"LOW", "MED", "HIGH"}.at(App::picQuality));
}

void onLocaleInitialized()
{
    AppTimer::end("Locale");
    Backend::cluster = LocaleManager::cluster();
    // The art groups need only the locale and the screen's size: they are drawn on the other cores during the steps
    // before their own, from the splash screen's loading notice on, which neither read nor change what they draw, all
    // in one queue, so that the longest drawings of every group start first. A disk cache of the art is another
    // matter: a new version clears it.
    if (!AppParams::PRESET.CACHE_ASSETS)
        drawAssetsAhead(ART_GROUPS, App::scaleFor(runtime::Device::current().screenSize));
    AppBackground::drawAhead();
    SplashScreen::showLoading();
    step("Analytics", Analytics::init);
    step("VersionChecker", VersionChecker::init);
    step("NewVersion clear cache", [] { VersionChecker::clearCacheOnNewVersion(); });
    step("Sound manager", SoundManager::init);
    step("Screens", [] { Screens::init(App::instance()); });
    step("Gestures", [] {
        if (display::Gestures::install(display::stage().input()))
            logger.info("Swipes are recognised on the stage.");
        else
            logger.info("The stage recognises swipes already.");
    });

    AppTimer::start("App update");
    AppTimer::start("Fetch updates");
    AppService::getAppUpdate(appUpdateFetched, appUpdateFailed);
    step("Prepare assets", prepareAssets);
    AppTimer::start("Generate assets");
    generateAssets(0);
}

} // namespace

void AppInitializer::init(Callback onAppInitialized, FailureCallback onAppUpdateError)
{
    progress.onAppInitialized = std::move(onAppInitialized);
    progress.onAppUpdateError = std::move(onAppUpdateError);
    step("Server", [] { Backend::init(Deployment::current().backendServer()); });
    step("Cache", [] {
        FullDeviceNotice::init();
        Cache::init();
    });
    logger.info("Cache initialized : {0} bytes.", CacheManager::getTotalSize());
    step("Device type", Device::initDeviceType);
    AppTimer::start("Locale");
    LocaleManager::init(onLocaleInitialized, SplashScreen::showNoNetwork);
}

Ref<AppUpdateResult> AppInitializer::takeAppUpdateResult()
{
    return std::exchange(progress.appUpdateResult, nullptr);
}

} // namespace brivio
