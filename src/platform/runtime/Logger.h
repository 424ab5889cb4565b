#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"

namespace runtime {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

struct LogEntry {
    Date time;
    LogLevel level;
    const char* name;
    QString message;

    /// The local time, the level, the logger's name and the quoted message.
    [[nodiscard]] QString toString() const;
};

class LogTarget {
public:
    virtual ~LogTarget() = default;
    virtual void log(const LogEntry& entry) = 0;
};

/// A named source of messages, one to a class: `const runtime::Logger logger{"Tickets"};`
/// Messages are patterns with {0}, {1}..., filled in only when some target wants them. Any thread may log: the targets
/// take one message at a time.
class Logger {
public:
    constexpr explicit Logger(const char* name)
        : name_(name)
    {
    }

    // clang-format off
    void debug(const auto& pattern, const auto&... arguments) const { log(LogLevel::Debug, pattern, arguments...); }
    void info(const auto& pattern, const auto&... arguments) const { log(LogLevel::Info, pattern, arguments...); }
    void warn(const auto& pattern, const auto&... arguments) const { log(LogLevel::Warn, pattern, arguments...); }
    void error(const auto& pattern, const auto&... arguments) const { log(LogLevel::Error, pattern, arguments...); }
    // clang-format on

    /// Sends the messages of every logger from this level up to a target. Without a target nothing is logged.
    static void addTarget(std::shared_ptr<LogTarget> target, LogLevel lowest = LogLevel::Info);

private:
    void log(LogLevel level, const auto& pattern, const auto&... arguments) const
    {
        if (isWanted(level))
            write(level, format(pattern, arguments...));
    }

    [[nodiscard]] static bool isWanted(LogLevel level);
    void write(LogLevel level, QString message) const;

    const char* name_;
};

} // namespace runtime
