#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Owner.h"

#include <optional>

namespace runtime {

/// A handle on a pending timer; dropping it leaves the timer running. Timers go on while the application is inactive
/// and end with their owner. None fires inside the call that starts it.
class Timer {
public:
    static constexpr int endless = 0;

    template<class O, class F>
    static Timer after(Millis delay, O* owner, F callback)
    {
        return every(delay, 1, owner, std::move(callback));
    }

    /// Fires `count` times. The callback may take the number of the tick, from 1.
    template<class O, class F>
    static Timer every(Millis interval, int count, O* owner, F callback)
    {
        return start(interval, count, owner,
                     [owner, callback = std::move(callback)](int tick) mutable { invokeOn(owner, callback, tick); });
    }

    void stop();
    [[nodiscard]] bool isRunning() const;

private:
    friend class TimerQueue;
    struct State;

    static Timer start(Millis interval, int count, Lifetime lifetime, std::function<void(int)> callback);

    std::weak_ptr<State> state_;
};

/// Runs a callback from the loop, as soon as the current one has returned.
template<class O, class F>
void post(O* owner, F callback)
{
    Timer::after(Millis(0), owner, std::move(callback));
}

/// The pending timers, as whatever drives the clock sees them.
class TimerQueue {
public:
    /// On the scale of Clock::elapsed().
    [[nodiscard]] static std::optional<Millis> nextDue();
    /// Fires the timers that were due when the call began, earliest first.
    static void runDue();
    /// The listener is called whenever a timer is started.
    static void setListener(std::function<void()> listener);

private:
    friend class Timer;
    struct Pending;

    static Pending& pending();
    static void add(std::shared_ptr<Timer::State> timer, Millis due);
    static void fire(const std::shared_ptr<Timer::State>& timer);
};

} // namespace runtime
