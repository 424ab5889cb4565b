/*
 * Hands queued connections to threads that are started on demand and then reused; one mutex guards
 * the queue, the idle count and the shutdown flag.
 */
#include "server/program/ConnectionThreads.h"

namespace brivio::server {

ConnectionThreads::ConnectionThreads(int limit)
    : limit_(static_cast<std::size_t>(std::max(limit, 1)))
{
}

ConnectionThreads::~ConnectionThreads()
{
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> connection)
{
    {
        const std::scoped_lock lock(mutex_);
        // Idle threads may already be due for queued connections: with 1 idle and 2 waiting,
        // another thread is started.
        waiting_.push_back(std::move(connection));
        // Threads stay for the next connection, and are made only when none is free.
        if (waiting_.size() > idle_ && threads_.size() < limit_) {
            threads_.emplace_back([this] { serve(); });
            return;
        }
    }
    arrived_.notify_one();
}

void ConnectionThreads::shutdown()
{
    {
        const std::scoped_lock lock(mutex_);
        isShutDown_ = true;
    }
    arrived_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable())
            thread.join();
    }
}

void ConnectionThreads::serve()
{
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        arrived_.wait(lock, [this] { return isShutDown_ || !waiting_.empty(); });
        --idle_;
        // Shutdown ends a thread only once the queue is empty, so connections already waiting are
        // still served.
        if (waiting_.empty())
            return;
        const auto connection = std::move(waiting_.front());
        waiting_.pop_front();
        // The lock is released while a connection is served, or the others could neither queue nor
        // start.
        lock.unlock();
        connection();
        lock.lock();
    }
}

} // namespace brivio::server
