#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brivio::server {

/// A fixed number of threads that run the calls, in the order in which they came. Connections wait for their
/// requests elsewhere, without a thread, so a slow or silent client holds no worker.
class Workers {
public:
    explicit Workers(int count);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Lets each thread finish its task, and drops those that wait.
    ~Workers();

    void add(std::function<void()> task);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> waiting_;
    bool isStopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace brivio::server
