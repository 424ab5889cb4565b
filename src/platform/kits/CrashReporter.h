#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace kits {

/// Keeps the latest errors that nobody caught in a file of the device's storage. Nothing leaves the device.
class CrashReporter {
public:
    using Log = std::function<void(const QString&)>;

    /// Errors are ignored until then.
    static void start(Log log = {});
    static void report(const std::exception& error);
    /// Written with the reports that follow.
    static void setUserIdentifier(const QString& id);
    static void setCustomValue(const QString& name, const QString& value);
    /// Ends the process at once, as a crash of native code would, after writing a report.
    [[noreturn]] static void crash();
    [[nodiscard]] static QString path();
};

} // namespace kits
