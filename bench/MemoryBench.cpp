#include "Figure.h"
#include "GameWorld.h"
#include "game/data/HeadsUps.h"
#include "platform/display/Object.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Memory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FIRST_COUNTED_GAME = 20;
constexpr int LAST_GAME = 200;

constexpr double MIB = 1024 * 1024;

double privateMib()
{
    runtime::Memory::releaseUnused();
    return static_cast<double>(runtime::Memory::measure().privateBytes) / MIB;
}

/// The local server shares the process, and its database's page cache fills as the games pile up. Each connection
/// counts its own: the server does not let SQLite keep a count for the whole process.
double serverCacheMib()
{
    return static_cast<double>(bench::GameWorld::instance().local.server->databaseBytes()) / MIB;
}

/// The memory that stays with the game as it plays one new heads-up after another, beyond the 60 it starts with.
void memoryGrowth(benchmark::State& state)
{
    bench::GameWorld& world = bench::GameWorld::instance();
    world.goHome();
    for (auto _ : state) {
        double atFirst = 0;
        double serverAtFirst = 0;
        int objects = 0;
        int pages = 0;
        for (int game = 1; game <= LAST_GAME; ++game) {
            world.playNewHeadsUp();
            // The pilot keeps every request that the game sent, for the journeys to read: that is not the game's.
            std::ignore = world.pilot.takeCalls();
            if (game != FIRST_COUNTED_GAME)
                continue;
            atFirst = privateMib();
            serverAtFirst = serverCacheMib();
            objects = display::Object::liveCount();
            pages = display::TexturePage::liveCount();
        }
        const double serverGrowth = serverCacheMib() - serverAtFirst;
        state.counters["growth MiB"] = privateMib() - atFirst - serverGrowth;
        state.counters["server's SQLite growth MiB"] = serverGrowth;
        // What the display holds more: the rows of a longer list, or a leak.
        state.counters["more objects"] = display::Object::liveCount() - objects;
        state.counters["more texture pages"] = display::TexturePage::liveCount() - pages;
        state.counters["heads-ups"] = static_cast<double>(brivio::HeadsUps::headsUps().size());
    }
}

BENCHMARK(memoryGrowth)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

const bench::Figure growth{"Private memory from the 20th to the 200th game, less the server's",
                           "memoryGrowth/growth MiB", "", 2, "MiB"};

} // namespace
