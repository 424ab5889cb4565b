#pragma once

#include <condition_variable>
#include <cstdint>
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
    std::mutex mutex_;
    std::condition_variable turn_;
    const std::uint64_t width_;
    std::uint64_t arrived_ = 0;
    std::uint64_t left_ = 0;
};

} // namespace brivio::server
