#pragma once

#include "server/rpc/CallMemory.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace brivio::server {

/// The threads that make and check password hashes, which no request waits for. A hash takes a core and 64 MiB for
/// tens of milliseconds, so there are a few of them, and the other cores stay with play however many players sign in
/// at once. The work waits in a bounded line for each turn, those of known places before the others; within a turn
/// each queue (an account's, an address's) has one piece of work in turn at a time, so that a flood in one leaves the
/// others their usual wait.
class Hashers {
public:
    Hashers(int threads, std::size_t mostWaiting);
    Hashers(const Hashers&) = delete;
    Hashers& operator=(const Hashers&) = delete;
    /// Lets each thread finish its work, and drops what waits.
    ~Hashers();

    /// False, and nothing is done, when as much waits in that turn as may.
    [[nodiscard]] bool add(HashTurn turn, const QString& queue, std::function<void()> work);

private:
    struct Line {
        /// The queues that have work waiting, in the order of their turns.
        std::deque<QString> turns;
        std::map<QString, std::deque<std::function<void()>>> waiting;
        std::size_t count = 0;
    };

    void serve();
    [[nodiscard]] std::function<void()> next();

    const std::size_t mostWaiting_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    /// By turn, the known places' first.
    std::array<Line, 2> lines_;
    bool isStopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace brivio::server
