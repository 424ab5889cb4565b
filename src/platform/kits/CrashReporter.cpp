/*
 * Appends an entry to one log file for each error reported after start(), followed by the person
 * and values set so far. Those values are kept even when set before start(), so early ones still
 * appear in later reports. crash() writes its entry whether or not reporting has started, then
 * aborts.
 */
#include "platform/kits/CrashReporter.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Text.h"

#include <cstdlib>
#include <map>

namespace kits {

namespace {

/// An error on every frame must not fill the disk.
constexpr qsizetype maxFileSize = 64 * 1024;

bool isStarted = false;
CrashReporter::Log logOutput;
/// The person and the values, as they go into each report.
std::map<QString, QString> context;

QString contextText()
{
    QStringList fields;
    for (const auto& [name, value] : context)
        fields << name + '=' + value;
    return fields.join(' ');
}

void write(const QString& line)
{
    QByteArray reports = runtime::Storage::read(CrashReporter::path()).value_or(QByteArray());
    reports += runtime::format("{0} {1}\n", runtime::Clock::now(), line).toUtf8();
    // Keeps the newest 65536 bytes: beyond that the oldest go first, so the first entry left may
    // begin in the middle of a line.
    const bool isWritten = runtime::Storage::write(CrashReporter::path(), reports.right(maxFileSize));
    if (logOutput)
        logOutput((isWritten ? "Reported an error in " : "Cannot write ") + CrashReporter::path());
}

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
    const QString text = runtime::toText(error);
    write(context.empty() ? text : text + " [" + contextText() + ']');
}

void CrashReporter::setUserIdentifier(const QString& id)
{
    // Shares the map with the custom values, so a custom value named "user" replaces the
    // identifier.
    context["user"] = id;
}

void CrashReporter::setCustomValue(const QString& name, const QString& value)
{
    context[name] = value;
}

void CrashReporter::crash()
{
    write("Native crash [" + contextText() + ']');
    std::abort();
}

QString CrashReporter::path()
{
    return runtime::Storage::folder() + "/crashes.log";
}

} // namespace kits
