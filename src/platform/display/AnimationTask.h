#pragma once

#include "platform/display/Tween.h"
#include "platform/runtime/Owner.h"

#include <limits>

namespace display {

class Object;

/// One thing scheduled on an animation clock. Times are those of that clock.
class AnimationTask {
public:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    explicit AnimationTask(const runtime::Owner* owner);
    virtual ~AnimationTask() = default;

    [[nodiscard]] bool isOver() const { return stopped_ || lifetime_.isOver(); }
    [[nodiscard]] bool belongsTo(const runtime::Owner* owner) const { return lifetime_.belongsTo(owner); }
    void stop() { stopped_ = true; }

    /// A task that takes no time waits for the next step, or one that keeps scheduling itself would never let go.
    [[nodiscard]] double due() const { return waitsForStep_ ? NEVER : due_; }
    void beginStep() { waitsForStep_ = false; }

    virtual void moveTo(double /*now*/) { }
    virtual void fire(double /*now*/) { }
    virtual void endStep(double /*seconds*/) { }

protected:
    void setDue(double due, bool waitsForStep = false);
    [[nodiscard]] bool waitsForStep() const { return waitsForStep_; }

private:
    runtime::Lifetime lifetime_;
    double due_ = NEVER;
    bool waitsForStep_ = false;
    bool stopped_ = false;
};

class CallTask : public AnimationTask {
public:
    CallTask(const runtime::Owner* owner, double now, double interval, int count, std::function<void()> callback);

    void fire(double now) override;

private:
    double interval_;
    int remaining_;
    std::function<void()> callback_;
};

class FrameTask : public AnimationTask {
public:
    FrameTask(const runtime::Owner* owner, std::function<void(double)> callback);

    void endStep(double seconds) override;

private:
    std::function<void(double)> callback_;
};

class TweenTask : public AnimationTask {
public:
    TweenTask(const runtime::Owner* owner, double now, double duration, Tween tween);

    /// Turns the tween's named properties into tracks on that object.
    void aimAt(Object& target);

    void moveTo(double now) override;
    void fire(double now) override;

private:
    void start(double now);
    void apply(double ratio);

    Tween tween_;
    double duration_;
    std::optional<double> startedAt_;
    std::vector<double> from_;
};

} // namespace display
