#include "platform/runtime/Storage.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace runtime {

namespace {

const Logger logger{"Storage"};

constexpr auto privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString storageFolder;

std::mutex refusalListenerMutex;
std::function<void(const QString&)> refusalListener;

void tellOfRefusal(const QString& path)
{
    std::function<void(const QString&)> listener;
    {
        const std::scoped_lock lock(refusalListenerMutex);
        listener = refusalListener;
    }
    if (listener)
        listener(path);
}

class DeviceFileSystem : public FileSystem {
public:
    bool makeFolder(const QString& path) override
    {
        const QFileInfo folder(path);
        if (folder.exists())
            return folder.isDir() || refuse(ENOTDIR);
        return makeFolder(folder.absolutePath()) && (QDir().mkdir(path, privateFolder) || refuse(errno));
    }

    int create(const QString& path) override
    {
        ::unlink(QFile::encodeName(path).constData());
        return check(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    }

    qint64 write(int file, const char* data, qint64 size) override
    {
        qint64 written = -1;
        do {
            written = ::write(file, data, static_cast<size_t>(size));
        } while (written < 0 && errno == EINTR);
        return check(written);
    }

    bool sync(int file) override { return check(::fsync(file)) == 0; }
    bool close(int file) override { return check(::close(file)) == 0; }

    bool rename(const QString& from, const QString& to) override
    {
        return check(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())) == 0;
    }

    void remove(const QString& path) override { ::unlink(QFile::encodeName(path).constData()); }
    QString lastError() const override { return error_; }

private:
    template<class Result>
    static Result check(Result result)
    {
        if (result < 0)
            refuse(errno);
        return result;
    }

    static bool refuse(int code)
    {
        error_ = QString::fromLocal8Bit(std::strerror(code));
        return false;
    }

    // The server writes from several threads.
    static thread_local QString error_;
};

thread_local QString DeviceFileSystem::error_;

std::shared_ptr<FileSystem>& currentFileSystem()
{
    static std::shared_ptr<FileSystem> current = std::make_shared<DeviceFileSystem>();
    return current;
}

/// Writes into a file of its own beside the target, which takes the target's place only once it is whole on the
/// device. The first step that fails names itself.
class Replacement {
public:
    Replacement(FileSystem& files, const QString& path)
        : files_(files)
        , path_(path)
        , draft_(path + ".new")
    {
    }

    /// What went wrong, if anything.
    [[nodiscard]] std::optional<QString> failure(const QByteArray& content)
    {
        const char* step = failedStep(content);
        if (!step)
            return std::nullopt;
        return QString("%1 failed : %2").arg(step, files_.lastError());
    }

    ~Replacement()
    {
        if (file_ >= 0)
            std::ignore = files_.close(file_);
        if (!isDone_)
            files_.remove(draft_);
    }

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    [[nodiscard]] const char* failedStep(const QByteArray& content)
    {
        if (!files_.makeFolder(QFileInfo(path_).absolutePath()))
            return "making its folder";
        if ((file_ = files_.create(draft_)) < 0)
            return "creating the new file";
        if (!writeAll(content))
            return "writing";
        if (!files_.sync(file_))
            return "syncing";
        if (!files_.close(std::exchange(file_, -1)))
            return "closing";
        if (!files_.rename(draft_, path_))
            return "putting it in place";
        isDone_ = true;
        return nullptr;
    }

    /// A write may take less than all of it, as when the disk is full; the next one then says why.
    bool writeAll(const QByteArray& content)
    {
        for (qint64 done = 0; done < content.size();) {
            const qint64 written = files_.write(file_, content.constData() + done, content.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        return true;
    }

    FileSystem& files_;
    QString path_;
    QString draft_;
    int file_ = -1;
    bool isDone_ = false;
};

} // namespace

void Storage::setFolder(const QString& folder)
{
    storageFolder = QDir(folder).absolutePath();
}

QString Storage::folder()
{
    if (storageFolder.isEmpty())
        throw Error("No storage folder is set");
    return storageFolder;
}

QString Storage::documentsFolder()
{
    return folder() + "/documents";
}

std::shared_ptr<FileSystem> Storage::fileSystem()
{
    return currentFileSystem();
}

void Storage::setFileSystem(std::shared_ptr<FileSystem> files)
{
    currentFileSystem() = files ? std::move(files) : std::make_shared<DeviceFileSystem>();
}

std::optional<QByteArray> Storage::read(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

bool Storage::write(const QString& path, const QByteArray& content)
{
    const auto failure = Replacement(*fileSystem(), path).failure(content);
    if (!failure)
        return true;
    logger.warn("Cannot write {0}, which stays as it was : {1}", path, *failure);
    tellOfRefusal(path);
    return false;
}

void Storage::setRefusalListener(std::function<void(const QString& path)> listener)
{
    const std::scoped_lock lock(refusalListenerMutex);
    refusalListener = std::move(listener);
}

bool Storage::makeFolder(const QString& path)
{
    return fileSystem()->makeFolder(path);
}

} // namespace runtime
