/*
 * Implements timed calls, per-frame callbacks and tweens as tasks that tell their scheduler when
 * they are next due. Firing a task does its work and then either sets a new due time or stops it.
 * A tween is fired once to start, after its delay, and again at its end; in between, moveTo() sets
 * the intermediate values. Callbacks may end a task, so the tween checks isOver() after running
 * them.
 */
#include "platform/display/AnimationTask.h"

#include "platform/display/Object.h"

namespace display {

namespace {

constexpr double INSTANT = 1e-6;

// Negative, tiny and undefined lengths of time all mean "no time".
double lengthOfTime(double seconds)
{
    // NaN fails the comparison as well, so it also gives 0.
    return seconds > INSTANT ? seconds : 0;
}

struct Property {
    std::optional<double> Tween::*goal;
    double (Object::*get)() const;
    void (Object::*set)(double);
};

// Order matters: scale fills both axes, and the later scaleX or scaleY row overrides it. With
// scale 2 and scaleX 3, the x axis ends at 3 and the y axis at 2.
constexpr Property PROPERTIES[] = {
    {&Tween::x, &Object::x, &Object::setX},
    {&Tween::y, &Object::y, &Object::setY},
    {&Tween::width, &Object::width, &Object::setWidth},
    {&Tween::height, &Object::height, &Object::setHeight},
    {&Tween::scale, &Object::scaleX, &Object::setScaleX},
    {&Tween::scale, &Object::scaleY, &Object::setScaleY},
    {&Tween::scaleX, &Object::scaleX, &Object::setScaleX},
    {&Tween::scaleY, &Object::scaleY, &Object::setScaleY},
    {&Tween::rotation, &Object::rotation, &Object::setRotation},
    {&Tween::alpha, &Object::alpha, &Object::setAlpha},
};

} // namespace

AnimationTask::AnimationTask(const runtime::Owner* owner)
    : lifetime_(owner)
{
}

void AnimationTask::setDue(double due, bool waitsForStep)
{
    due_ = due;
    waitsForStep_ = waitsForStep;
}

CallTask::CallTask(const runtime::Owner* owner, double now, double interval, int count, std::function<void()> callback)
    : AnimationTask(owner)
    , interval_(lengthOfTime(interval))
    , remaining_(count)
    , callback_(std::move(callback))
{
    setDue(now + interval_, interval_ == 0);
}

void CallTask::fire(double now)
{
    // A count of 3 stops the task on the third call. A count of 0 or less is never counted down,
    // so the task repeats without limit.
    if (remaining_ > 0 && --remaining_ == 0)
        stop();
    // Counts from now, not from the previous due time. It precedes the callback, which thus finds
    // the task already rescheduled or stopped.
    setDue(now + interval_, interval_ == 0);
    callback_();
}

FrameTask::FrameTask(const runtime::Owner* owner, std::function<void(double)> callback)
    : AnimationTask(owner)
    , callback_(std::move(callback))
{
    // No due time ever arrives for this task; its callback runs from endStep() instead.
    setDue(NEVER, true);
}

void FrameTask::endStep(double seconds)
{
    if (!waitsForStep())
        callback_(seconds);
}

TweenTask::TweenTask(const runtime::Owner* owner, double now, double duration, Tween tween)
    : AnimationTask(owner)
    , tween_(std::move(tween))
    , duration_(lengthOfTime(duration))
{
    const double delay = lengthOfTime(tween_.delay);
    setDue(now + delay, delay + duration_ == 0);
}

void TweenTask::aimAt(Object& target)
{
    // Must run before the tween starts, because start() records one starting value for each track
    // present then.
    for (const auto& [goal, get, set] : PROPERTIES) {
        if (const auto to = tween_.*goal)
            tween_.tracks.push_back(track(&target, get, set, *to));
    }
}

void TweenTask::moveTo(double now)
{
    // Leaves the final value to fire(). Started at 10 with a duration of 2, a tween at 10.5 has
    // the ratio 0.25 before easing.
    if (startedAt_ && now > *startedAt_ && now + INSTANT < due())
        apply(eased(tween_.ease, (now - *startedAt_) / duration_));
}

void TweenTask::fire(double now)
{
    if (!startedAt_) {
        start(now);
        // With no duration the tween goes straight on to its end within this same call, unless
        // onStart ended it.
        if (duration_ > 0 || isOver())
            return;
    }
    // A loop without a duration would be due again at once, so it runs a single time. Real loops
    // keep from_, so each round begins at the same values.
    const bool again = tween_.loop && duration_ > 0;
    startedAt_ = now;
    setDue(again ? now + duration_ : NEVER);
    apply(1);
    if (again || isOver())
        return;
    stop();
    if (tween_.onComplete)
        tween_.onComplete();
}

void TweenTask::start(double now)
{
    startedAt_ = now;
    setDue(now + duration_);
    if (tween_.onStart)
        tween_.onStart();
    // Read after the delay and after onStart, so changes made until then count as the starting
    // point.
    for (const Track& track : tween_.tracks)
        from_.push_back(track.get());
}

void TweenTask::apply(double ratio)
{
    // A setter may end the task, so this is checked before each track.
    for (std::size_t index = 0; index < from_.size() && !isOver(); ++index)
        tween_.tracks[index].set(std::lerp(from_[index], tween_.tracks[index].to, ratio));
    if (tween_.onUpdate && !isOver())
        tween_.onUpdate();
}

} // namespace display
