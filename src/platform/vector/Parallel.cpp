#include "platform/vector/Parallel.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <exception>
#include <numeric>
#include <vector>

namespace vec {

namespace {

/// Past four, a thread adds more memory than speed: each has a heap and fonts of its own.
constexpr int DEFAULT_THREADS = 4;

/// The threads beside the calling one, which works too.
class Helpers : public QThreadPool {
public:
    Helpers()
    {
        setMaxThreadCount(std::min(QThread::idealThreadCount(), DEFAULT_THREADS) - 1);
        // A thread keeps the fonts that it has drawn with until it ends: each ends as soon as the drawing is done.
        setExpiryTimeout(0);
    }
};

QThreadPool& helpers()
{
    static Helpers pool;
    return pool;
}

} // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::vector<std::exception_ptr> failures(count);
    const auto run = [&job, &failures](std::size_t index) {
        try {
            job(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    if (helpers().maxThreadCount() < 1) {
        for (std::size_t index = 0; index < count; ++index)
            run(index);
    } else {
        std::vector<std::size_t> indexes(count);
        std::iota(indexes.begin(), indexes.end(), 0);
        QtConcurrent::blockingMap(&helpers(), indexes, run);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

void setWorkerThreads(int count)
{
    helpers().setMaxThreadCount(std::max(count, 1) - 1);
}

} // namespace vec
