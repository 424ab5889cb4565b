#include "Clocks.h"
#include "Figure.h"
#include "GameWorld.h"
#include "game/assets/Asset.h"
#include "game/assets/Assets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brivio;
using namespace bench;

constexpr std::array GROUPS{ArtGroup::App, ArtGroup::Secondary, ArtGroup::PlayScreen, ArtGroup::Results};

/// What the start-up draws before the home screen can show: every art group, at the scale of a 640 x 960 screen, as the
/// start-up does, all drawn together and each packed in its turn.
void buildArt()
{
    std::vector<std::unique_ptr<AssetsManager>> managers;
    for (const ArtGroup group : GROUPS)
        managers.push_back(std::make_unique<AssetsManager>(listAssets(group)));
    std::vector<AssetsManager*> drawn;
    std::ranges::transform(managers, std::back_inserter(drawn), &std::unique_ptr<AssetsManager>::get);
    AssetsManager::drawAhead(drawn, 1, false);
    for (std::size_t index = 0; index < managers.size(); ++index) {
        bool isBuilt = false;
        managers[index]->init(1, false, [&isBuilt] { isBuilt = true; });
        if (!isBuilt)
            throw std::runtime_error("An art group was not built at once");
    }
}

void artBuild(benchmark::State& state)
{
    // The launch has chosen the locale, which localised art needs, and drawn each group once already.
    std::ignore = bench::GameWorld::instance();
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        buildArt();
        cpuSeconds += processSeconds() - start;
    }
    state.counters["CPU ms"] = cpuSeconds * 1000 / static_cast<double>(state.iterations());
}

BENCHMARK(artBuild)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
const bench::Figure figure{"The four art groups at scale 1 / an empty GL window's first frame", "artBuild",
                           "emptyWindow", 1};

} // namespace
