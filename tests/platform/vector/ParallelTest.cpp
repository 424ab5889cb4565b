/*
 * Runs forty counting jobs on one thread and on four, two of which throw, and checks that each job
 * ran once and which failure comes out.
 */
#include "platform/vector/Parallel.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace vec {
namespace {

TEST(Parallel, RunsEveryJobAndRethrowsTheFirstFailureInIndexOrder)
{
    for (const int threads : {1, 4}) {
        setWorkerThreads(threads);
        std::vector<std::atomic<int>> runs(40);
        const auto job = [&runs](std::size_t index) {
            ++runs[index];
            // Job 7 must win even if 29 fails earlier on another thread.
            if (index == 29 || index == 7)
                throw std::runtime_error("job " + std::to_string(index));
        };
        EXPECT_THAT([&] { forEachInParallel(runs.size(), job); }, testing::ThrowsMessage<std::runtime_error>("job 7"))
            << threads;
        // Jobs after a failed one run as well, so a failure must not end the loop early.
        EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; })) << threads;
    }
}

} // namespace
} // namespace vec
