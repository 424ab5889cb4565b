#pragma once

#include "platform/runtime/Text.h"

#include <functional>

namespace brivio {

/// Where the wrapper of a native extension writes its lines: the console, until it is given a logger of the game.
struct ExtensionLog {
    /// Null silences the wrapper.
    std::function<void(const QString&)> logger = toConsole;
    QString logPrefix;

    /// Sends the lines to the information level of the logger of that name.
    void sendTo(const char* loggerName, const QString& prefix = {});

    void operator()(const QString& message, const auto&... additionnalMessages) const
    {
        write(message, {runtime::toText(additionnalMessages)...});
    }

private:
    static void toConsole(const QString& line);
    void write(const QString& message, const QStringList& additionnalMessages) const;
};

} // namespace brivio
