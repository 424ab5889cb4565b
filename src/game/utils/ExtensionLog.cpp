/*
 * Joins a message, its extra parts and an optional prefix into one line and hands it to the
 * current logger.
 */
#include "game/utils/ExtensionLog.h"

#include "platform/runtime/Logger.h"

#include <iostream>

namespace brivio {

void ExtensionLog::sendTo(const char* loggerName, const QString& prefix)
{
    // The lambda keeps only the pointer, so the name must outlive this logger.
    logger = [loggerName](const QString& line) { runtime::Logger(loggerName).info("{0}", line); };
    logPrefix = prefix;
}

void ExtensionLog::toConsole(const QString& line)
{
    std::clog << line.toStdString() << '\n';
}

void ExtensionLog::write(const QString& message, const QStringList& additionnalMessages) const
{
    if (logger)
        logger((logPrefix.isEmpty() ? "" : logPrefix + ' ') + message + ' ' + additionnalMessages.join(' '));
}

} // namespace brivio
