#include "platform/kits/CrashReporter.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Text.h"

namespace kits {

namespace {

/// An error on every frame must not fill the disk.
constexpr qsizetype maxFileSize = 64 * 1024;

bool isStarted = false;
CrashReporter::Log logOutput;

} // namespace

void CrashReporter::start(Log log)
{
    isStarted = true;
    logOutput = std::move(log);
}

void CrashReporter::report(const std::exception& error)
{
    if (!isStarted)
        return;
    QByteArray reports = runtime::Storage::read(path()).value_or(QByteArray());
    reports += runtime::format("{0} {1}\n", runtime::Clock::now(), error).toUtf8();
    const bool isWritten = runtime::Storage::write(path(), reports.right(maxFileSize));
    if (logOutput)
        logOutput((isWritten ? "Reported an error in " : "Cannot write ") + path());
}

QString CrashReporter::path()
{
    return runtime::Storage::folder() + "/crashes.log";
}

} // namespace kits
