#include "platform/runtime/Timer.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Lifecycle.h"

#include <map>

namespace runtime {

namespace {

/// Timers that are due together fire in the order in which they were started.
struct Place {
    Millis due;
    std::uint64_t order;

    auto operator<=>(const Place&) const = default; // NOLINT(modernize-use-nullptr): a false finding on the default
};

} // namespace

struct Timer::State {
    Millis interval;
    int count;
    Lifetime lifetime;
    std::function<void(int)> callback;
    int ticks = 0;
    Place place{};
};

struct TimerQueue::Pending {
    std::map<Place, std::shared_ptr<Timer::State>> timers;
    std::uint64_t started = 0;
    std::function<void()> listener;
};

Timer Timer::start(Millis interval, int count, Lifetime lifetime, std::function<void(int)> callback)
{
    interval = std::max(interval, Millis(count == 1 ? 0 : 1));
    auto state = std::make_shared<State>(State{interval, count, std::move(lifetime), std::move(callback)});
    Timer timer;
    timer.state_ = state;
    TimerQueue::add(std::move(state), Clock::elapsed() + interval);
    return timer;
}

void Timer::stop()
{
    if (const auto state = state_.lock()) {
        state->lifetime = {};
        TimerQueue::pending().timers.erase(state->place);
    }
}

bool Timer::isRunning() const
{
    const auto state = state_.lock();
    return state && !state->lifetime.isOver() && (state->count == endless || state->ticks < state->count);
}

TimerQueue::Pending& TimerQueue::pending()
{
    // Never destroyed: static objects stop their timers at exit, in any order.
    static auto* const pending = new Pending;
    return *pending;
}

std::optional<Millis> TimerQueue::nextDue()
{
    const auto& timers = pending().timers;
    return timers.empty() || Lifecycle::hasExited() ? std::nullopt : std::optional(timers.begin()->first.due);
}

void TimerQueue::runDue()
{
    auto& timers = pending().timers;
    const Place last{Clock::elapsed(), pending().started};
    while (!timers.empty() && timers.begin()->first <= last && !Lifecycle::hasExited())
        fire(timers.extract(timers.begin()).mapped());
}

void TimerQueue::setListener(std::function<void()> listener)
{
    pending().listener = std::move(listener);
}

void TimerQueue::add(std::shared_ptr<Timer::State> timer, Millis due)
{
    const Place place = timer->place = {due, ++pending().started};
    pending().timers.emplace(place, std::move(timer));
    if (pending().listener)
        pending().listener();
}

void TimerQueue::fire(const std::shared_ptr<Timer::State>& timer)
{
    if (timer->lifetime.isOver())
        return;
    if (++timer->ticks != timer->count) {
        // Keeps the beat, but does not make up in a burst for the ticks that a stall has cost.
        const Millis onBeat = timer->place.due + timer->interval;
        add(timer, onBeat > Clock::elapsed() ? onBeat : Clock::elapsed() + timer->interval);
    }
    guarded([&] { timer->callback(timer->ticks); });
}

} // namespace runtime
