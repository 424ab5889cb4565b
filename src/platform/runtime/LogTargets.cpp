/*
 * Writes log entries as lines of text, to standard error or to a file.
 */
#include "platform/runtime/LogTargets.h"

#include "platform/runtime/Storage.h"

#include <QFileInfo>

#include <cstdio>

namespace runtime {

void ConsoleLogTarget::log(const LogEntry& entry)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(entry.toString()));
}

FileLogTarget::FileLogTarget(const QString& path)
    : file_(path)
{
    // Unbuffered, so a line is handed to the system at once. When the folder cannot be made the
    // file stays closed, which writeLine() checks.
    if (Storage::makeFolder(QFileInfo(path).absolutePath()))
        file_.open(QFile::Append | QFile::Unbuffered, QFile::ReadOwner | QFile::WriteOwner);
}

void FileLogTarget::log(const LogEntry& entry)
{
    writeLine(entry.toString());
}

void FileLogTarget::writeLine(const QString& line)
{
    if (file_.isOpen())
        file_.write(line.toUtf8() + '\n');
}

void FileLogTarget::close()
{
    file_.close();
}

} // namespace runtime
