/*
 * Threads share one queue under one lock and release it while a task runs, so tasks start in the
 * order of adding but may end in another.
 */
#include "server/program/Workers.h"

#include <algorithm>

namespace brivio::server {

Workers::Workers(int count)
{
    for (int index = 0; index < std::max(count, 1); ++index)
        threads_.emplace_back([this] { work(); });
}

// The body just signals; the join follows when threads_, declared last, is destroyed first, while
// the mutex and the queue still exist.
Workers::~Workers()
{
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
        waiting_.clear();
    }
    arrived_.notify_all();
}

void Workers::add(std::function<void()> task)
{
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(task));
    }
    arrived_.notify_one();
}

void Workers::work()
{
    std::unique_lock lock(mutex_);
    while (true) {
        arrived_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
        if (isStopping_)
            return;
        const auto task = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace brivio::server
