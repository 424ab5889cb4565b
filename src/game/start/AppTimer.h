#pragma once

#include <QString>

#include <functional>

namespace brivio {

/// Times the phases of the launch. A timer spans from the first mark of its name to the second.
class AppTimer {
public:
    static void init(bool enabled);
    static void start(const QString& name);
    static void end(const QString& name) { start(name); }
    static void time(const QString& name, const std::function<void()>& work);
    [[nodiscard]] static bool isEnabled();
    [[nodiscard]] static QString printTimer(const QString& name);
    /// Forgets the marks and ignores all later ones.
    static void dispose() { init(false); }
};

} // namespace brivio
