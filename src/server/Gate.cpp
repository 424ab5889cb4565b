#include "server/Gate.h"

#include <algorithm>
#include <utility>

namespace brivio::server {

namespace {

thread_local Gate* workersOfThisThread = nullptr;

} // namespace

Gate::Gate(int width)
    : width_(static_cast<std::uint64_t>(std::max(width, 1)))
{
}

void Gate::enter()
{
    std::unique_lock lock(mutex_);
    // Tickets are let in by number: ticket n once n - width have left.
    const std::uint64_t ticket = arrived_++;
    turn_.wait(lock, [&] { return ticket < left_ + width_; });
}

void Gate::leave()
{
    {
        const std::scoped_lock lock(mutex_);
        ++left_;
    }
    turn_.notify_all();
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
