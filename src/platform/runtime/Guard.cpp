/*
 * Records the errors that escape callbacks and passes them to the installed handler, or prints
 * them when there is none.
 */
#include "platform/runtime/Guard.h"

#include <QScopedValueRollback>

#include <cstdio>

namespace runtime {

namespace {

ErrorHandler errorHandler;
int errorCount = 0;
QString lastError;

} // namespace

Error::Error(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

void setUncaughtErrorHandler(ErrorHandler handler)
{
    errorHandler = std::move(handler);
}

int uncaughtErrorCount()
{
    return errorCount;
}

QString lastUncaughtError()
{
    return lastError;
}

void reportUncaught(const std::exception& error) noexcept
{
    static bool handling = false;
    ++errorCount;
    lastError = error.what();
    if (!errorHandler || handling) {
        std::fprintf(stderr, "Uncaught error: %s\n", error.what());
        return;
    }
    // An error thrown by the handler comes back here through guarded(); with the flag set it is
    // counted and printed, which ends the recursion.
    const QScopedValueRollback guard(handling, true);
    guarded([&] { errorHandler(error); });
}

} // namespace runtime
