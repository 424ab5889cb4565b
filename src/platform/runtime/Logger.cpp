/*
 * Passes messages to the targets in one process-wide list, each with its own lowest level. One
 * lock guards both the list and the writing, so a slow target holds up other threads that log.
 */
#include "platform/runtime/Logger.h"

#include "platform/runtime/Locale.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace runtime {

namespace {

struct Subscriber {
    std::shared_ptr<LogTarget> target;
    LogLevel lowest;
};

std::vector<Subscriber> subscribers;
/// Recursive, for a target that logs as it writes.
std::recursive_mutex subscribing;

} // namespace

QString LogEntry::toString() const
{
    static constexpr std::array levels{"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    // The level's value is the index, so the names must keep the order of LogLevel.
    return format("{0} {1} {2} \"{3}\"", formatDate(time, "HH:mm:ss.zzz"), levels.at(static_cast<int>(level)), name,
                  message);
}

void Logger::addTarget(std::shared_ptr<LogTarget> target, LogLevel lowest)
{
    const std::scoped_lock lock(subscribing);
    subscribers.push_back({std::move(target), lowest});
}

bool Logger::isWanted(LogLevel level)
{
    const std::scoped_lock lock(subscribing);
    return std::ranges::any_of(subscribers, [level](const Subscriber& each) { return level >= each.lowest; });
}

void Logger::write(LogLevel level, QString message) const
{
    // Timed before the lock is taken, so a wait for other threads does not shift the time.
    const LogEntry entry{Clock::now(), level, name_, std::move(message)};
    const std::scoped_lock lock(subscribing);
    for (const auto& [target, lowest] : subscribers) {
        // Tested again for each target, as isWanted() only tells that some target wants the level.
        if (level >= lowest)
            target->log(entry);
    }
}

} // namespace runtime
