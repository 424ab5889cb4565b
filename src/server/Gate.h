#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace brivio::server {

/// Lets so many threads through at a time, in the order in which they came, so that none waits behind later ones.
class Gate {
public:
    explicit Gate(int width);

    void enter();
    void leave();

    /// Inside from construction to destruction.
    class Pass {
    public:
        explicit Pass(Gate& gate);
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

    private:
        Gate& gate_;
    };

    /// A thread's place among the workers, which it gives up while it waits for slow work that has a gate of its own.
    class Place {
    public:
        explicit Place(Gate& workers);
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        /// Gives up this thread's place, if it has one, for the duration, and then queues for it again.
        class Aside {
        public:
            Aside();
            Aside(const Aside&) = delete;
            Aside& operator=(const Aside&) = delete;
            ~Aside();

        private:
            Gate* workers_;
        };

    private:
        Pass pass_;
    };

private:
    /// A thread that waits, woken alone when its turn comes: waking them all at each exit costs more than the work.
    struct Waiter {
        std::condition_variable turn;
        bool isLetIn = false;
    };

    std::mutex mutex_;
    const int width_;
    int inside_ = 0;
    std::deque<Waiter*> queue_;
};

} // namespace brivio::server
