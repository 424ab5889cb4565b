/*
 * Runs animation clocks and the tasks scheduled on them. An Animator hands its work to a Timeline,
 * which cuts a step into strides that end when the next task falls due. In a stride the tasks
 * move, attached child timelines advance by the same amount, and then whatever is due fires.
 * Callbacks may add, stop or advance things in the middle of this, so finished tasks and departed
 * children stay listed until the outermost advance sweeps them out.
 */
#include "platform/display/Animator.h"

#include "platform/display/AnimationTask.h"
#include "platform/display/Object.h"
#include "platform/runtime/Guard.h"

namespace display {

Animation::Animation(const Ptr<AnimationTask>& task)
    : task_(task)
{
}

void Animation::stop()
{
    // The handle is weak: once the task has been swept away, or if there never was one, this does
    // nothing and isRunning is false.
    if (const auto task = task_.lock())
        task->stop();
}

bool Animation::isRunning() const
{
    const auto task = task_.lock();
    return task && !task->isOver();
}

// Shared, so that a callback may destroy the Animator that is running it.
class Animator::Timeline {
public:
    explicit Timeline(const runtime::Owner* owner)
        : lifetime_(owner)
    {
    }

    [[nodiscard]] double now() const { return now_; }

    Animation add(Ptr<AnimationTask> task) { return Animation(tasks_.emplace_back(std::move(task))); }

    // A former parent keeps its reference until it sweeps, but skips the child because parent_ no
    // longer names it. A child that left and came back before the sweep is still listed; a second
    // entry would advance it twice per stride.
    void adopt(const Ptr<Timeline>& child)
    {
        child->leaveParent();
        child->parent_ = this;
        if (std::ranges::find(children_, child) == children_.end())
            children_.push_back(child);
    }

    void leaveParent() { parent_ = nullptr; }

    // Children hold a bare pointer to their parent and may outlive it, so those still attached are
    // cut loose. Tasks are stopped, not erased, as a loop further up the stack may be visiting
    // them.
    void close()
    {
        lifetime_ = {};
        leaveParent();
        for (const auto& child : children_) {
            if (child->parent_ == this)
                child->leaveParent();
        }
        for (const auto& task : tasks_)
            task->stop();
    }

    // Visits the tasks that were there when the visit began.
    template<class F>
    void forEachTask(F visit)
    {
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may add tasks, which would invalidate a range's iterators.
        for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
            // Tested at each visit, because an earlier one may have stopped this task or ended the
            // clock's owner.
            if (AnimationTask& task = *tasks_[index]; !task.isOver() && !lifetime_.isOver())
                runtime::guarded([&] { visit(task); });
        }
    }

    void advance(double seconds)
    {
        ++depth_;
        forEachTask([](AnimationTask& task) { task.beginStep(); });
        double remaining = seconds;
        // From time 0, a step of 1.0 with tasks due at 0.3 and 0.7 takes strides of 0.3, 0.4 and
        // 0.3. If nothing is due, nextDue is infinite and one stride takes all that remains. The
        // body runs even for a step of zero.
        do {
            const double stride = std::clamp(nextDue() - now_, 0.0, remaining);
            remaining -= stride;
            move(stride);
        } while (remaining > 0 || isDue(nextDue()));
        forEachTask([seconds](AnimationTask& task) { task.endStep(seconds); });
        // A callback may advance this clock again. Erasing in that inner call would shift the
        // indices that the outer loops still use.
        if (--depth_ == 0)
            sweep();
    }

private:
    // Sums of frame lengths fall a hair short of the round times that they are meant to reach.
    [[nodiscard]] bool isDue(double time) const { return time <= now_ + 1e-9; }

    [[nodiscard]] double nextDue()
    {
        double next = AnimationTask::NEVER;
        forEachTask([&next](const AnimationTask& task) { next = std::min(next, task.due()); });
        return next;
    }

    void move(double seconds)
    {
        now_ += seconds;
        // Tasks and child clocks reach the new time before anything here fires, so a callback
        // finds them up to date.
        forEachTask([this](AnimationTask& task) { task.moveTo(now_); });
        // NOLINTNEXTLINE(modernize-loop-convert): advancing a child may add children, as above.
        for (std::size_t index = 0, count = children_.size(); index < count; ++index) {
            if (Timeline& child = *children_[index]; child.parent_ == this)
                child.advance(seconds);
        }
        forEachTask([this](AnimationTask& task) {
            if (isDue(task.due()))
                task.fire(now_);
        });
    }

    void sweep()
    {
        std::erase_if(tasks_, [this](const auto& task) { return task->isOver() || lifetime_.isOver(); });
        std::erase_if(children_, [this](const auto& child) { return child->parent_ != this; });
    }

    runtime::Lifetime lifetime_;
    std::vector<Ptr<AnimationTask>> tasks_;
    std::vector<Ptr<Timeline>> children_;
    Timeline* parent_ = nullptr;
    double now_ = 0;
    int depth_ = 0;
};

Animator::Animator()
    : owner_(runtime::forever())
    , timeline_(make<Timeline>(owner_))
{
}

Animator::Animator(runtime::Owner* owner)
    : owner_(owner)
    , timeline_(make<Timeline>(owner))
{
    attach();
}

Animator::~Animator()
{
    timeline_->close();
}

Animator& Animator::global()
{
    // Never deleted, so it is still there while other static objects are destroyed.
    static auto& animator = *new Animator;
    return animator;
}

void Animator::attach(Animator& parent)
{
    parent.timeline_->adopt(timeline_);
}

void Animator::detach()
{
    timeline_->leaveParent();
}

void Animator::purge()
{
    timeline_->forEachTask([](AnimationTask& task) { task.stop(); });
}

void Animator::advanceTime(double seconds)
{
    const auto running = timeline_;
    // Negative, infinite and NaN steps count as zero, which still fires what is due.
    running->advance(std::isfinite(seconds) ? std::max(0.0, seconds) : 0);
}

double Animator::elapsedTime() const
{
    return timeline_->now();
}

Animation Animator::tween(Object& target, double seconds, Tween tween)
{
    // The target serves as the task's owner, which is how stopTweensOf finds it.
    auto task = make<TweenTask>(&target, elapsedTime(), seconds, std::move(tween));
    task->aimAt(target);
    return timeline_->add(std::move(task));
}

Animation Animator::tween(const Ptr<Object>& target, double seconds, Tween tween)
{
    return this->tween(*target, seconds, std::move(tween));
}

Animation Animator::tween(double seconds, Tween tween)
{
    return timeline_->add(make<TweenTask>(owner_, elapsedTime(), seconds, std::move(tween)));
}

void Animator::stopTweensOf(const Object& target)
{
    timeline_->forEachTask([&target](AnimationTask& task) {
        // The cast spares timed calls and frame callbacks that belong to the same object.
        if (task.belongsTo(&target) && dynamic_cast<TweenTask*>(&task))
            task.stop();
    });
}

Animation Animator::schedule(double interval, int count, const runtime::Owner* owner, std::function<void()> callback)
{
    return timeline_->add(make<CallTask>(owner, elapsedTime(), interval, count, std::move(callback)));
}

Animation Animator::scheduleFrames(const runtime::Owner* owner, std::function<void(double)> callback)
{
    return timeline_->add(make<FrameTask>(owner, std::move(callback)));
}

} // namespace display
