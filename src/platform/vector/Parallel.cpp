#include "platform/vector/Parallel.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <exception>
#include <numeric>
#include <vector>

namespace vec {

namespace {

QThreadPool& workers()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    if (workers().maxThreadCount() <= 1) {
        for (std::size_t index = 0; index < count; ++index)
            job(index);
        return;
    }
    std::vector<std::size_t> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    std::vector<std::exception_ptr> failures(count);
    QtConcurrent::blockingMap(&workers(), indexes, [&job, &failures](std::size_t index) {
        try {
            job(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

void setWorkerThreads(int count)
{
    workers().setMaxThreadCount(count > 0 ? count : QThread::idealThreadCount());
}

} // namespace vec
