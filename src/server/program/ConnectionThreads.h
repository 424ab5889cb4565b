#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace brivio::server {

/// A thread for each open connection, up to a limit; further connections wait for one to close. The thread reads the
/// connection's requests and answers them. A fixed pool would be held by idle kept-alive connections and leave the
/// next ones waiting; here an idle or slow client holds its own thread and socket only, and for the read timeout at
/// most.
class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(int limit);
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> connection) override;
    void shutdown() override;

private:
    void serve();

    const std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> waiting_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool isShutDown_ = false;
};

} // namespace brivio::server
