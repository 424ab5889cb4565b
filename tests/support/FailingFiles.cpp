/*
 * Stands between the storage layer and the file system that was in place before it. Each operation
 * first passes through refuses, which counts it and says whether it is the chosen one, and then
 * goes on to the device or fails. A test can learn the number of steps from stepsOf and then
 * refuse each in turn.
 */
#include "support/FailingFiles.h"

namespace test {

FailingFiles::FailingFiles()
    : device_(runtime::Storage::fileSystem())
{
    // Not owned: the test holds it.
    runtime::Storage::setFileSystem(std::shared_ptr<runtime::FileSystem>(this, [](const auto*) {}));
}

FailingFiles::~FailingFiles()
{
    // Waits first, since a sync still running behind would call this object after its end.
    runtime::Storage::awaitSyncs();
    runtime::Storage::setFileSystem(device_);
}

int FailingFiles::stepsOf(const std::function<void()>& write)
{
    FailingFiles files;
    write();
    runtime::Storage::awaitSyncs();
    return files.steps;
}

bool FailingFiles::refuses()
{
    // An empty refusedStep equals no number, so nothing is refused. With 2, steps 0 and 1 pass,
    // the third call is refused and later ones pass again, with lastError back to the device's
    // own.
    hasRefused_ = refusedStep == steps++;
    return hasRefused_;
}

bool FailingFiles::makeFolder(const QString& path)
{
    return !refuses() && device_->makeFolder(path);
}

int FailingFiles::create(const QString& path)
{
    return refuses() ? -1 : device_->create(path);
}

qint64 FailingFiles::write(int file, const char* data, qint64 size)
{
    if (!refuses())
        return device_->write(file, data, std::min(size, mostPerWrite.value_or(size)));
    // Of 10 bytes, 5 reach the file although the caller is told -1.
    std::ignore = device_->write(file, data, size / 2);
    return -1;
}

bool FailingFiles::sync(int file)
{
    return !refuses() && device_->sync(file);
}

bool FailingFiles::close(int file)
{
    // The file is closed all the same, as a device that cannot flush it does.
    const bool isRefused = refuses();
    return device_->close(file) && !isRefused;
}

bool FailingFiles::rename(const QString& from, const QString& to)
{
    return !refuses() && device_->rename(from, to);
}

bool FailingFiles::remove(const QString& path)
{
    return !refuses() && device_->remove(path);
}

bool FailingFiles::syncFolder(const QString& path)
{
    return !refuses() && device_->syncFolder(path);
}

QString FailingFiles::lastError() const
{
    return hasRefused_ ? "No space left on device" : device_->lastError();
}

} // namespace test
