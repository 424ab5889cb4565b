#include "game/App.h"
#include "game/AppParams.h"
#include "game/assets/AppBackground.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/GameData.h"
#include "game/data/PrePlayerTests.h"
#include "game/data/VersionChecker.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/managers/StartupScreenManager.h"
#include "game/screens/managers/TestScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/start/AppInitializer.h"
#include "game/start/AppTimer.h"
#include "game/start/AutoConnect.h"
#include "platform/amf/Record.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"
#include "platform/ui/Navigator.h"

// The second half of the start-up: from the initialised services to the first flow.

namespace brivio {

namespace {

const runtime::Logger logger{"App"};

/// In the order of the report, a tab for each level.
constexpr std::array launchTimers{
    "App launch",
    "\tInit logger",
    "\tInit crash reporter",
    "\tSplash screen",
    "\t\tInit display",
    "\t\tInit App",
    "\t\t\tServer",
    "\t\t\tCache",
    "\t\t\tDevice type",
    "\t\t\tLocale",
    "\t\t\tAnalytics",
    "\t\t\tVersionChecker",
    "\t\t\tNewVersion clear cache",
    "\t\t\tSound manager",
    "\t\t\tScreens",
    "\t\t\tGestures",
    "\t\t\tPrepare assets",
    "\t\t\tGenerate assets",
    "\t\t\tUI theme",
    "\t\t\tInit native services",
    "\t\t\t\tGame service",
    "\t\t\t\tSocial network",
    "\t\t\t\tNotifications",
    "\t\t\t\tAds",
    "\t\t\t\tOgury",
    "\t\t\t\tRoamly",
    "\t\t\tInit singletons",
    "\t\tDisplay BG",
    "\t\tCheck version",
    "\t\tDisplay test screen",
    "\t\tAuto connect",
    "\t\tDisplay next screen",
    "\tApp update",
    "\t\tFetch updates",
    "\t\tProcess updates",
};

void addBackground()
{
    static bool isAdded = false;
    if (!std::exchange(isAdded, true))
        AppTimer::time("Display BG", [] { App::instance().addChildAt(make<AppBackground>(), 0); });
}

void startupFinished()
{
    if (!AppTimer::isEnabled())
        return;
    AppTimer::end("Splash screen");
    AppTimer::end("App launch");
    QString report = "Launch timings :";
    for (const QString line : launchTimers)
        report += '\n' + line + " : " + AppTimer::printTimer(line.trimmed());
    logger.info("{0}", report);
    AppTimer::dispose();
}

void startFirstFlow(const Callback& start, const char* timer = "Display next screen")
{
    AppTimer::time(timer, start);
    startupFinished();
}

void showWelcome()
{
    startFirstFlow([] { ScreenManager::switchTo<LoginScreenManager>(); });
}

void autoConnectSuccess()
{
    AppTimer::end("Auto connect");
    startFirstFlow([] { ScreenManager::switchTo<StartupScreenManager>(GameData::player); });
}

void autoConnectFailed(const Ref<BackendError>&)
{
    AppTimer::end("Auto connect");
    showWelcome();
}

void versionChecked()
{
    AppTimer::end("Check version");
    logger.info("Version checked.");
    if (AppParams::PRESET.DISPLAY_TEST_SCREEN) {
        logger.info("Displaying only test screen.");
        return startFirstFlow([] { ScreenManager::switchTo<TestScreenManager>(); }, "Display test screen");
    }
    if (VersionChecker::isFirstLaunch() && AppParams::PRESET.AUTOSTART_TUTORIAL_ON_FIRST_LAUNCH)
        return startFirstFlow([] { Tutorial::start(); });
    if (!AutoConnect::hasCredentials())
        return showWelcome();
    AppTimer::start("Auto connect");
    AutoConnect::tryToConnect(autoConnectSuccess, autoConnectFailed);
}

void onInvalidVersion()
{
    logger.info("This version is too old to start.");
    SplashScreen::hide();
}

/// From a failed app update until one succeeds. Never destroyed: a wait that ends at exit would reach for pop-ups
/// that have gone.
LoadingDialog::Wait& updateWait()
{
    static auto& wait = *new LoadingDialog::Wait;
    return wait;
}

void onAppInitialized()
{
    AppTimer::end("Init App");
    updateWait().release();
    addBackground();
    AppTimer::time("Process updates", [] { GameData::processAppUpdate(AppInitializer::takeAppUpdateResult()); });
    AppTimer::end("App update");
    PrePlayerTests::init();
    AppTimer::time("Roamly", RoamlyManager::init);
    AppTimer::start("Check version");
    VersionChecker::checkVersion(versionChecked, onInvalidVersion);
}

void onAppUpdateError(const Ref<BackendError>& error)
{
    logger.info("The app update has failed.");
    addBackground();
    SplashScreen::hide();
    // The maintenance flow takes the start-up over and fetches the update itself: no retry of this fetch will come
    // to end a wait, and one left open would keep the loading pop-up over every screen after the maintenance.
    if (error && error->code == BackendError::SERVER_MAINTENANCE)
        return updateWait().release();
    if (updateWait().isOver())
        updateWait() = LoadingDialog::wait("Chargement...");
}

/// A prompt to retry or to wait would otherwise lie under the splash, where nobody can answer it.
void uncoverPopUp(display::Object*)
{
    if (!SplashScreen::isShown())
        return;
    addBackground();
    SplashScreen::hide();
}

} // namespace

void App::start()
{
    AppTimer::end("Init display");
    AppTimer::start("Init App");
    addEventListener(AppEvent::POPUP_APPEAR_START, uncoverPopUp);
    // Leaving a screen is when games and turns are let go of.
    instance().addEventListener(ui::Navigator::TRANSITION_COMPLETE, runtime::forever(),
                                [] { runtime::post(runtime::forever(), amf::sweep); });
    AppInitializer::init(onAppInitialized, onAppUpdateError);
}

} // namespace brivio
