#pragma once

#include <cstddef>
#include <functional>

namespace vec {

/// Waits until the helper threads have ended, and lets them go: for a process that is about to end without its
/// teardown, or to fork (the child has none of its parent's threads, and would wait for them for ever).
void waitForHelpers();

/// Runs `job(0)` to `job(count - 1)` on worker threads and returns once all have ended. Vector trees, their fonts and
/// their bitmaps may be built and drawn on any thread, as long as no two jobs touch the same tree.
/// Every job runs, whether or not others throw; then the exception of the first that threw, in index order, is
/// rethrown.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// The same, the jobs of the largest `cost` first, so that no long job is left to run alone at the end.
void forEachLargestFirst(std::size_t count, const std::function<double(std::size_t)>& cost,
                         const std::function<void(std::size_t)>& job);

/// At most so many threads at once, the calling one included; 1 runs the jobs in order on the calling thread. At
/// first one for each core.
void setWorkerThreads(int count);

} // namespace vec
