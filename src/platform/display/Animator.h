#pragma once

#include "platform/display/Tween.h"
#include "platform/display/Types.h"
#include "platform/runtime/Owner.h"

namespace display {

class AnimationTask;
class Object;

/// A handle on a tween or a timed call; dropping it leaves the animation running.
class Animation {
public:
    Animation() = default;
    explicit Animation(const Ptr<AnimationTask>& task);

    /// Leaves things where they are, without calling onComplete.
    void stop();
    [[nodiscard]] bool isRunning() const;

private:
    std::weak_ptr<AnimationTask> task_;
};

/// An animation clock, in seconds. The global one moves with the stage's frames. A private one, `Animator
/// clock_{this}`, runs inside it until its owner is disposed, and can be purged, paused or advanced on its own. Nothing
/// runs inside the call that schedules it: a wait of zero or less ends at the next step.
class Animator {
public:
    static constexpr int ENDLESS = 0;

    explicit Animator(runtime::Owner* owner);
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    [[nodiscard]] static Animator& global();

    /// Runs inside that clock from now on, instead of any other.
    void attach(Animator& parent = global());
    /// Freezes the clock, except for advanceTime.
    void detach();
    /// Stops everything that is scheduled. Attached clocks are left alone.
    void purge();
    /// Runs all that falls due, in time order, including what the callbacks schedule on the way.
    void advanceTime(double seconds);
    [[nodiscard]] double elapsedTime() const;

    /// A tween also ends when its target is disposed.
    Animation tween(Object& target, double seconds, Tween tween);
    Animation tween(const Ptr<Object>& target, double seconds, Tween tween);
    /// For a tween made of tracks only.
    Animation tween(double seconds, Tween tween);
    void stopTweensOf(const Object& target);

    /// Callbacks are lambdas or member functions of the owner, which is the clock's unless one is given.
    template<class F>
    Animation after(double seconds, F callback)
    {
        return after(seconds, owner_, std::move(callback));
    }

    template<class F>
    Animation after(double seconds, runtime::Owner* owner, F callback)
    {
        return schedule(seconds, 1, owner, owner->bind(std::move(callback)));
    }

    template<class F>
    Animation every(double seconds, int count, F callback)
    {
        return schedule(seconds, count, owner_, owner_->bind(std::move(callback)));
    }

    /// The callback may take the seconds that have passed.
    template<class F>
    Animation everyFrame(runtime::Owner* owner, F callback)
    {
        return scheduleFrames(owner, owner->bind(std::move(callback)));
    }

private:
    class Timeline;

    Animator();

    Animation schedule(double interval, int count, const runtime::Owner* owner, std::function<void()> callback);
    Animation scheduleFrames(const runtime::Owner* owner, std::function<void(double)> callback);

    runtime::Owner* owner_;
    Ptr<Timeline> timeline_;
};

/// A delayed call on the global clock.
template<class F>
Animation after(double seconds, runtime::Owner* owner, F callback)
{
    return Animator::global().after(seconds, owner, std::move(callback));
}

} // namespace display
