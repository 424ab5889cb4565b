#include "Crowd.h"
#include "Figure.h"

#include <benchmark/benchmark.h>

namespace {

void crowdOf(benchmark::State& state, int players)
{
    bench::CrowdResult result;
    for (auto _ : state)
        result = bench::play({.players = players});
    state.counters["p99"] = result.percentile(0.99);
    state.counters["p50"] = result.percentile(0.5);
    state.counters["slowest"] = result.calls.empty() ? 0 : result.calls.back();
    state.counters["calls"] = static_cast<double>(result.calls.size());
    state.counters["errors"] = result.errors;
    state.counters["slowestSignIn"] = result.signIns.empty() ? 0 : result.signIns.back();
}

// Each run starts a server of its own and lasts 15 s, so three of each make the medians.
BENCHMARK_CAPTURE(crowdOf, many, 300)->Name("crowdOf300")->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(crowdOf, few, 10)->Name("crowdOf10")->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

const bench::Figure slowest{"The slowest 1% of calls of 300 players, one signing in", "crowdOf300/p99", "", 250};
// Thirty times the players may cost the slowest calls ten times as much, and no more.
const bench::Figure ratio{"The slowest 1% of calls of 300 players / of 10", "crowdOf300/p99", "crowdOf10/p99", 10};
const bench::Figure errors{"Failed calls of 300 players", "crowdOf300/errors", "", 0, "calls"};

} // namespace
