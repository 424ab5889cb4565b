#include "Clocks.h"
#include "Figure.h"
#include "GameWorld.h"
#include "Launch.h"
#include "game/screens/Screens.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using bench::GameWorld;

void copyFolder(const QString& from, const QString& to)
{
    for (QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QString copy = to + '/' + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            throw std::runtime_error("The device's storage cannot be copied");
    }
}

void emptyWindow(benchmark::State& state)
{
    double peakMib = 0;
    for (auto _ : state) {
        const bench::Launched launched = bench::launchEmptyWindow();
        state.SetIterationTime(launched.untilReady.count());
        peakMib = std::max(peakMib, launched.peakMib);
    }
    state.counters["peak MiB"] = peakMib;
}

/// brivio-pilot, launched on a copy of the storage of the signed-in player with 60 heads-ups, against the same
/// database, up to the home screen. It runs on the virtual clock: the launch neither waits for animations nor
/// draws its frames, and the local server starts inside it.
void launchToHome(benchmark::State& state)
{
    GameWorld& world = GameWorld::instance();
    double peakMib = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QTemporaryDir device;
        copyFolder(runtime::Storage::folder(), device.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("BRIVIO_SERVER");
        environment.insert("BRIVIO_DATA_DIR", device.path());
        environment.insert("BRIVIO_SERVER_DB", world.local.options.databasePath);
        environment.insert("BRIVIO_NOW", runtime::toText(runtime::Clock::now()));
        environment.insert("LANGUAGE", "en");
        state.ResumeTiming();
        const bench::Launched launched = bench::launch({
            .program = QCoreApplication::applicationDirPath() + "/brivio-pilot",
            .environment = environment,
            .input = QByteArray("until ") + brivio::Screens::HOME_SCREEN + '\n',
        });
        if (!launched.lines.front().contains("\"ok\":true"))
            return state.SkipWithError("The launch did not reach the home screen");
        state.SetIterationTime(launched.untilReady.count());
        peakMib = std::max(peakMib, launched.peakMib);
    }
    state.counters["peak MiB"] = peakMib;
}

/// The home screen with nothing to do: a second of frames, each shown only if something changed, as the window does,
/// which draws again only the part that changed.
void homeAtRest(benchmark::State& state)
{
    GameWorld& world = GameWorld::instance();
    world.goHome();
    // At rest means after the screen has shown: the first frame after another benchmark's scene redraws it whole.
    world.advanceFrame();
    std::ignore = display::stage().takeChanged();
    world.presentFrame();
    double threadCpu = 0;
    int drawn = 0;
    for (auto _ : state) {
        const double start = bench::processSeconds();
        const double threadStart = bench::threadSeconds();
        for (int frame = 0; frame < 60; ++frame) {
            world.advanceFrame();
            if (display::stage().takeChanged()) {
                world.presentFrame();
                ++drawn;
            }
        }
        threadCpu += bench::threadSeconds() - threadStart;
        state.SetIterationTime(bench::processSeconds() - start);
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["main thread CPU ms"] = threadCpu * 1000 / seconds;
    state.counters["frames drawn"] = drawn / seconds;
}

BENCHMARK(emptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(launchToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(homeAtRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

const bench::Figure launch{"Launch to the home screen / an empty GL window's first frame", "launchToHome",
                           "emptyWindow", 2.5};
const bench::Figure memory{"Peak memory up to the home screen / an empty GL window's", "launchToHome/peak MiB",
                           "emptyWindow/peak MiB", 1.75, "MiB"};
const bench::Figure rest{"The home screen at rest: CPU ms in a second, every thread", "homeAtRest", "", 20};
const bench::Figure restOfTheGame{"The home screen at rest: CPU ms in a second, the game's thread",
                                  "homeAtRest/main thread CPU ms", "", 20};

} // namespace
