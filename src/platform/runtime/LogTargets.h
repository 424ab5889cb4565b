#pragma once

#include "platform/runtime/Logger.h"

#include <QFile>

namespace runtime {

/// Writes to the standard error stream.
class ConsoleLogTarget : public LogTarget {
public:
    void log(const LogEntry& entry) override;
};

/// Appends to a private UTF-8 file. A file that cannot be written, or has been closed, drops its messages.
class FileLogTarget : public LogTarget {
public:
    explicit FileLogTarget(const QString& path);

    void log(const LogEntry& entry) override;
    void writeLine(const QString& line);
    void close();

private:
    QFile file_;
};

} // namespace runtime
