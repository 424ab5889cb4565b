/*
 * Runs password work on its own threads, taking from the first line that has any, so Known goes
 * before Unknown. Within a line, queues take turns, one piece of work each.
 */
#include "server/rpc/Hashers.h"

#include <algorithm>

namespace brivio::server {

Hashers::Hashers(int threads, std::size_t mostWaiting)
    : mostWaiting_(mostWaiting)
{
    for (int index = 0; index < std::max(threads, 1); ++index)
        threads_.emplace_back([this] { serve(); });
}

Hashers::~Hashers()
{
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    arrived_.notify_all();
    // The loop below takes no lock, so it must follow the end of the threads.
    threads_.clear();
    // What waits goes only now: dropping it may reach what it holds, outside the lock.
    for (Line& line : lines_)
        line.waiting.clear();
}

bool Hashers::add(HashTurn turn, const QString& queue, std::function<void()> work)
{
    {
        const std::scoped_lock lock(mutex_);
        Line& line = lines_.at(static_cast<std::size_t>(turn));
        // The cap counts per line, so a full Unknown line still leaves room for Known work.
        if (isStopping_ || line.count >= mostWaiting_)
            return false;
        auto& waiting = line.waiting[queue];
        // A queue stands in turns once, however much it holds, and is listed when its first work
        // comes.
        if (waiting.empty())
            line.turns.push_back(queue);
        waiting.push_back(std::move(work));
        ++line.count;
    }
    arrived_.notify_one();
    return true;
}

void Hashers::serve()
{
    while (true) {
        std::function<void()> work = next();
        if (!work)
            return;
        work();
    }
}

std::function<void()> Hashers::next()
{
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] {
        return isStopping_ || std::ranges::any_of(lines_, [](const Line& line) { return line.count > 0; });
    });
    if (isStopping_)
        return {};
    Line& line = *std::ranges::find_if(lines_, [](const Line& each) { return each.count > 0; });
    const QString queue = line.turns.front();
    line.turns.pop_front();
    auto& waiting = line.waiting[queue];
    std::function<void()> work = std::move(waiting.front());
    waiting.pop_front();
    --line.count;
    // With a1, a2, a3 in queue A and b1 in B, the order is a1, b1, a2, a3.
    if (waiting.empty())
        line.waiting.erase(queue);
    else
        line.turns.push_back(queue);
    return work;
}

} // namespace brivio::server
