#include "server/Gate.h"

#include <algorithm>
#include <utility>

namespace brivio::server {

namespace {

thread_local Gate* workersOfThisThread = nullptr;

} // namespace

Gate::Gate(int width)
    : width_(std::max(width, 1))
{
}

void Gate::enter()
{
    std::unique_lock lock(mutex_);
    if (inside_ < width_ && queue_.empty()) {
        ++inside_;
        return;
    }
    Waiter waiter;
    queue_.push_back(&waiter);
    waiter.turn.wait(lock, [&] { return waiter.isLetIn; });
}

void Gate::leave()
{
    const std::scoped_lock lock(mutex_);
    if (queue_.empty()) {
        --inside_;
        return;
    }
    // The place passes straight to the first in the queue. It is woken under the lock, as its waiter ends as soon as
    // it can run.
    Waiter* next = queue_.front();
    queue_.pop_front();
    next->isLetIn = true;
    next->turn.notify_one();
}

Gate::Pass::Pass(Gate& gate)
    : gate_(gate)
{
    gate_.enter();
}

Gate::Pass::~Pass()
{
    gate_.leave();
}

Gate::Place::Place(Gate& workers)
    : pass_(workers)
{
    workersOfThisThread = &workers;
}

Gate::Place::~Place()
{
    workersOfThisThread = nullptr;
}

Gate::Place::Aside::Aside()
    : workers_(std::exchange(workersOfThisThread, nullptr))
{
    if (workers_)
        workers_->leave();
}

Gate::Place::Aside::~Aside()
{
    if (workers_) {
        workers_->enter();
        workersOfThisThread = workers_;
    }
}

} // namespace brivio::server
