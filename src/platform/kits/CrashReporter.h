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
    [[nodiscard]] static QString path();
};

} // namespace kits
