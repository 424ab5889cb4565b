#pragma once

#include "platform/kits/ExtensionContext.h"
#include "platform/runtime/Logger.h"

// Doubles for what lies outside the game.

namespace brivio {

/// Moves the animation clock, and delivers what that leads to.
void animate(double seconds);
/// Decides the locale, as at a launch that has it cached.
void useCachedLocale();

/// Collects everything that is logged from now on.
class LogRecorder {
public:
    LogRecorder();

    [[nodiscard]] QString text() const { return *text_; }

private:
    std::shared_ptr<QString> text_ = std::make_shared<QString>();
};

/// A native side that notes its calls, and does nothing by itself.
class FakeExtension : public kits::ExtensionContext {
public:
    /// From now on every context is one of these. They are listed in order of creation.
    static std::vector<std::shared_ptr<FakeExtension>>& install();

    amf::Value call(const QString& function, const amf::Array& arguments) override;
    /// Delivers it too.
    void report(const QString& code, const QString& level = {});

    QStringList calls;
    QHash<QString, amf::Array> lastArguments;
    QHash<QString, amf::Value> results;
};

} // namespace brivio
