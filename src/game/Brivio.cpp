/*
 * Runs the start-up once, in a fixed order: timing, logging, crash reporter, splash, error
 * handler, lifecycle listeners, stage. The game itself is started from a callback on the running
 * stage, not from launch. After that, control comes back here through the lifecycle listeners,
 * which stop and restart the stage together with the backend and wind the process down at exit.
 */
#include "game/Brivio.h"

#include "game/App.h"
#include "game/AppParams.h"
#include "game/assets/AppBackground.h"
#include "game/assets/AssetsBuilder.h"
#include "game/backend/Backend.h"
#include "game/cache/CacheManager.h"
#include "game/errors/AppError.h"
#include "game/logging/Logging.h"
#include "game/screens/SplashScreen.h"
#include "game/start/AppTimer.h"
#include "platform/display/Stage.h"
#include "platform/display/StatsOverlay.h"
#include "platform/kits/CrashReporter.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/Parallel.h"

namespace brivio {

namespace {

using display::stage;
using runtime::forever;
using runtime::Lifecycle;

const runtime::Logger logger{"Brivio"};

// A mobile system may end a suspended app without any further event, so the caches are flushed
// here as well as at exit.
void onDeactivate()
{
    logger.info("App deactivated, rendering stops.");
    CacheManager::flushAll();
    Backend::pause();
    stage().stop();
}

// Undoes onDeactivate in the opposite order: the stage first, then the backend.
void onActivate()
{
    logger.info("App activated, rendering restarts.");
    stage().start();
    Backend::resume();
}

void onExit()
{
    logger.info("App exiting !");
    // The art may still be drawing on other threads, whose pool goes with the process's statics.
    AssetsBuilder::waitForDrawingsAhead();
    AppBackground::waitForDrawingAhead();
    vec::waitForHelpers();
    CacheManager::flushAll();
    // Logging goes last, so that the steps above can still log.
    Logging::dispose();
}

// The messages go into the app's log under their own logger name, which is why launch initializes
// logging first.
void startCrashReporter()
{
    kits::CrashReporter::start([](const QString& message) { runtime::Logger("CrashReporter").info("{0}", message); });
}

void logDevice()
{
    const runtime::Device& device = runtime::Device::current();
    logger.info("Device : {0}, {1}, {2}, {3} x {4} at {5} dpi", device.manufacturer, device.os, device.runtimeVersion,
                device.screenSize.width(), device.screenSize.height(), device.dpi);
}

/// The start-up keeps the thread busy for a while, so it lets a frame show the splash first.
void startDisplay()
{
    AppTimer::start("Init display");
    if (AppParams::PRESET.SHOW_STATS)
        stage().overlay().add<display::StatsOverlay>();
    stage().start();
    display::after(0, forever(), [] { runtime::post(forever(), App::start); });
}

} // namespace

void Brivio::launch()
{
    // Comes before the first timed step, because it tells the timer whether the preset wants
    // start-up times at all.
    AppTimer::init(AppParams::PRESET.MONITOR_APP_START_TIME);
    AppTimer::start("App launch");
    AppTimer::time("Init logger", Logging::init);
    logger.info("Logging system initialized");
    AppTimer::time("Init crash reporter", startCrashReporter);

    AppTimer::start("Splash screen");
    SplashScreen::show();
    logDevice();
    runtime::setUncaughtErrorHandler(AppError::uncaughtErrorHandler);
    // All three are registered before the stage starts, so a change of state after that finds its
    // listener. They are free functions with no owning object, hence forever().
    Lifecycle::events().addEventListener(Lifecycle::DEACTIVATE, forever(), onDeactivate);
    Lifecycle::events().addEventListener(Lifecycle::ACTIVATE, forever(), onActivate);
    Lifecycle::events().addEventListener(Lifecycle::EXITING, forever(), onExit);
    startDisplay();
}

} // namespace brivio
