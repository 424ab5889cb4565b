#include "platform/vector/Parallel.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <exception>
#include <numeric>
#include <vector>

namespace vec {

namespace {

/// The threads beside the calling one, which works too.
class Helpers : public QThreadPool {
public:
    Helpers()
    {
        setMaxThreadCount(QThread::idealThreadCount() - 1);
        // A thread keeps the fonts that it has drawn with until it ends: each ends as soon as the drawing is done.
        setExpiryTimeout(0);
    }
};

QThreadPool& helpers()
{
    static Helpers pool;
    return pool;
}

/// Runs the jobs in the order given.
void runInOrder(const std::vector<std::size_t>& indexes, const std::function<void(std::size_t)>& job)
{
    const std::size_t count = indexes.size();
    std::vector<std::exception_ptr> failures(count);
    const auto run = [&job, &failures](std::size_t index) {
        try {
            job(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    // A single job is not worth a thread's start.
    if (helpers().maxThreadCount() < 1 || count < 2) {
        for (const std::size_t index : indexes)
            run(index);
    } else {
        // The pool takes the jobs in the order of the list.
        std::vector<std::size_t> order = indexes;
        QtConcurrent::blockingMap(&helpers(), order, run);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

std::vector<std::size_t> upTo(std::size_t count)
{
    std::vector<std::size_t> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

} // namespace

void waitForHelpers()
{
    helpers().waitForDone();
}

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    runInOrder(upTo(count), job);
}

void forEachLargestFirst(std::size_t count, const std::function<double(std::size_t)>& cost,
                         const std::function<void(std::size_t)>& job)
{
    std::vector<double> costs(count);
    for (std::size_t index = 0; index < count; ++index)
        costs[index] = cost(index);
    std::vector<std::size_t> indexes = upTo(count);
    std::ranges::stable_sort(indexes, std::greater(), [&costs](std::size_t index) { return costs[index]; });
    runInOrder(indexes, job);
}

void setWorkerThreads(int count)
{
    helpers().setMaxThreadCount(std::max(count, 1) - 1);
}

} // namespace vec
