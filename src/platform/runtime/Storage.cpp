/*
 * Replaces files by writing a draft beside the target and renaming it once it is whole.
 * Storage::write() runs a Replacement, which either syncs and renames at once or, for
 * Sync::Behind, gives the draft its unsynced name and queues a BehindSync to finish on the
 * SyncWriter's thread. Both share the change counts in Names, guarded by its mutex, by which a
 * late job notices that its file has changed since. What a job is refused waits there too, until a
 * later call on the caller's side logs it.
 */
#include "platform/runtime/Storage.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/SyncWriter.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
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
    // Called on a copy, outside the lock, so that a listener may itself call setRefusalListener()
    // without blocking on the mutex.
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
        // Parents come first: for a/b/c where only a exists, the calls go down to a, then b is
        // made, then c. The first refusal stops the rest.
        return makeFolder(folder.absolutePath()) && (QDir().mkdir(path, privateFolder) || refuse(errno));
    }

    int create(const QString& path) override
    {
        ::unlink(QFile::encodeName(path).constData());
        // O_EXCL makes the open fail if the name is still taken, so a failed unlink needs no check
        // of its own: it shows up here as a refusal.
        return check(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    }

    qint64 write(int file, const char* data, qint64 size) override
    {
        // A signal that interrupts the write before any byte went is no refusal, so the call is
        // repeated. A short count is passed on as it is, for writeAll() to continue.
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

    bool remove(const QString& path) override
    {
        return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT || refuse(errno);
    }

    bool syncFolder(const QString& path) override
    {
        const int folder = check(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder < 0)
            return false;
        const bool isSynced = check(::fsync(folder)) == 0;
        // close() stands first so that it runs even after a failed sync; the other way round, &&
        // would skip it and leak the descriptor.
        return check(::close(folder)) == 0 && isSynced;
    }
    QString lastError() const override { return error_; }

private:
    template<class Result>
    static Result check(Result result)
    {
        // errno is read straight after the system call, before another call can change it.
        if (result < 0)
            refuse(errno);
        return result;
    }

    // Returns false whatever the code, so that a caller can write "step || refuse(errno)" and get
    // both the result and the stored text.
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

/// The names of a file that the writer may still rename, each with the count of changes to it so far: a rename
/// that a later change has overtaken is not made. Renames and removals of these names happen under the lock.
struct Names {
    std::mutex mutex;
    std::map<QString, quint64> changes;
    /// What the writer was refused, with the file, for the next call of Storage to log.
    std::vector<std::pair<QString, QString>> refusals;
};

Names& names()
{
    static Names names;
    return names;
}

void logRefusals()
{
    std::vector<std::pair<QString, QString>> refusals;
    {
        // The list is emptied under the lock but told outside it: a listener that calls Storage
        // again would otherwise wait for a mutex its own thread holds. Such a call finds the list
        // already empty, so nothing is told twice.
        const std::scoped_lock lock(names().mutex);
        refusals.swap(names().refusals);
    }
    for (const auto& [path, refusal] : refusals) {
        logger.warn("{0}", refusal);
        tellOfRefusal(path);
    }
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

/// Puts the unsynced content in place once it is on the device, unless a later change has overtaken it.
class BehindSync {
public:
    BehindSync(std::shared_ptr<FileSystem> files, int file, QString path, quint64 change)
        : files_(std::move(files))
        , file_(file)
        , path_(std::move(path))
        , change_(change)
    {
    }

    // Two writes behind to one path get, say, changes 1 and 2. If both are queued before the first
    // job runs, that job sees 2 instead of 1 and only closes its file; the second syncs and
    // renames.
    void operator()() const
    {
        if (isOvertaken()) {
            std::ignore = files_->close(file_);
            return;
        }
        const bool isSynced = files_->sync(file_) || refused("syncing");
        // The file is closed even when its sync failed, and either failure ends the job before the
        // rename, so the content stays under its unsynced name.
        if (!(files_->close(file_) || refused("closing")) || !isSynced)
            return;
        // The folder's sync goes without the lock, which the player's own writes take.
        if (putInPlace() && !files_->syncFolder(folderOf(path_)))
            std::ignore = refused("syncing its folder");
    }

private:
    [[nodiscard]] bool putInPlace() const
    {
        const std::scoped_lock lock(names().mutex);
        // Checked again, because the sync ran without the lock and a write or removal may have
        // come in between. Being overtaken is not a refusal, so nothing is recorded.
        if (names().changes[path_] != change_)
            return false;
        return files_->rename(Storage::unsyncedPath(path_), path_) || refusedLocked("putting it in place");
    }

    [[nodiscard]] bool isOvertaken() const
    {
        const std::scoped_lock lock(names().mutex);
        return names().changes[path_] != change_;
    }

    bool refused(const char* step) const
    {
        const std::scoped_lock lock(names().mutex);
        return refusedLocked(step);
    }

    // For callers that already hold the lock, which a thread cannot take twice. The text is built
    // here because the device's last error is kept per thread, and the refusal is logged from
    // another one.
    bool refusedLocked(const char* step) const
    {
        names().refusals.emplace_back(path_,
                                      QString("Cannot sync %1, which the next launch reads unsynced : %2 failed : %3")
                                          .arg(path_, step, files_->lastError()));
        return false;
    }

    // Shared, so that a setFileSystem() before the job runs neither destroys it nor sends the
    // descriptor to a file system that did not open it.
    std::shared_ptr<FileSystem> files_;
    int file_;
    QString path_;
    quint64 change_;
};

/// Writes into a file of its own beside the target, which takes the target's place only once it is whole. The first
/// step that fails names itself.
class Replacement {
public:
    Replacement(std::shared_ptr<FileSystem> files, const QString& path)
        : files_(std::move(files))
        , path_(path)
        , draft_(path + ".tmp")
    {
    }

    /// What went wrong, if anything.
    [[nodiscard]] std::optional<QString> failure(const QByteArray& content, Sync sync)
    {
        const char* step = failedStep(content, sync);
        if (!step)
            return std::nullopt;
        return QString("%1 failed : %2").arg(step, files_->lastError());
    }

    // Cleans up after whichever step failed: file_ is -1 once the descriptor was closed or handed
    // over, and isDone_ is set once the draft has been renamed away.
    ~Replacement()
    {
        if (file_ >= 0)
            std::ignore = files_->close(file_);
        if (!isDone_)
            std::ignore = files_->remove(draft_);
    }

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    [[nodiscard]] const char* failedStep(const QByteArray& content, Sync sync)
    {
        if (!files_->makeFolder(folderOf(path_)))
            return "making its folder";
        if ((file_ = files_->create(draft_)) < 0)
            return "creating the new file";
        if (!writeAll(content))
            return "writing";
        return sync == Sync::Now ? syncNow() : handOver();
    }

    [[nodiscard]] const char* syncNow()
    {
        // The data has to be on the device before the rename; otherwise a power cut could leave
        // the target's name on content that never arrived.
        if (!files_->sync(file_))
            return "syncing";
        // file_ becomes -1 before the result is known, so the destructor does not close the same
        // descriptor again when closing reports an error.
        if (!files_->close(std::exchange(file_, -1)))
            return "closing";
        if (const char* step = putInPlace())
            return step;
        if (!files_->syncFolder(folderOf(path_)))
            return "syncing its folder";
        return nullptr;
    }

    /// In place of any content that still waits for its sync, which is older.
    [[nodiscard]] const char* putInPlace()
    {
        const std::scoped_lock lock(names().mutex);
        // Makes any job still queued for this path find a different count and leave its older
        // content out of place.
        ++names().changes[path_];
        if (!files_->remove(Storage::unsyncedPath(path_)))
            return "removing the unsynced content";
        if (!files_->rename(draft_, path_))
            return "putting it in place";
        isDone_ = true;
        return nullptr;
    }

    /// The content is whole in the operating system once it has its unsynced name; the writer does the rest.
    [[nodiscard]] const char* handOver()
    {
        quint64 change = 0;
        {
            const std::scoped_lock lock(names().mutex);
            // A refused rename returns before the count rises, so an earlier write still waiting
            // for its sync stays valid.
            if (!files_->rename(draft_, Storage::unsyncedPath(path_)))
                return "putting it in place";
            change = ++names().changes[path_];
        }
        isDone_ = true;
        // The descriptor stays good through the rename, and the job now owns it and closes it.
        SyncWriter::add(BehindSync(files_, std::exchange(file_, -1), path_, change));
        return nullptr;
    }

    /// A write may take less than all of it, as when the disk is full; the next one then says why.
    bool writeAll(const QByteArray& content)
    {
        // If 6 of 10 bytes are taken, the next call offers the 4 from offset 6. A result of 0
        // counts as failure, which keeps the loop from running forever; empty content skips it and
        // leaves an empty file.
        for (qint64 done = 0; done < content.size();) {
            const qint64 written = files_->write(file_, content.constData() + done, content.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        return true;
    }

    std::shared_ptr<FileSystem> files_;
    QString path_;
    QString draft_;
    int file_ = -1;
    bool isDone_ = false;
};

} // namespace

void Storage::setFolder(const QString& folder)
{
    // Made absolute now, so a later change of the working directory does not move the storage.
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
    // Reads just the name given: content that waits for its sync has to be asked for under
    // unsyncedPath(). An empty file gives an empty array, and only one that cannot be opened gives
    // nothing.
    return file.open(QFile::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

bool Storage::write(const QString& path, const QByteArray& content, Sync sync)
{
    logRefusals();
    // The failure text is complete before the temporary Replacement is destroyed, whose own
    // clean-up could change the last error.
    const auto failure = Replacement(fileSystem(), path).failure(content, sync);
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

QString Storage::unsyncedPath(const QString& path)
{
    return path + ".new";
}

bool Storage::remove(const QString& path)
{
    logRefusals();
    const auto files = fileSystem();
    {
        const std::scoped_lock lock(names().mutex);
        // Without this, a job still queued for the file would try to rename content that is
        // removed here, and record a refusal.
        ++names().changes[path];
        if (!files->remove(unsyncedPath(path)) || !files->remove(path)) {
            logger.warn("Cannot remove {0} : {1}", path, files->lastError());
            return false;
        }
    }
    // The removal already shows to every process; only its way to the device is left to the
    // writer, and a failure there is not reported.
    SyncWriter::add([files, folder = folderOf(path)] { std::ignore = files->syncFolder(folder); });
    return true;
}

bool Storage::setAside(const QString& path, const QString& aside)
{
    logRefusals();
    const auto files = fileSystem();
    {
        const std::scoped_lock lock(names().mutex);
        // Both names are counted, so that a job queued for either cannot later rename its content
        // over what this call leaves there.
        ++names().changes[path];
        ++names().changes[aside];
        if (!files->remove(aside) || !files->rename(path, aside)) {
            logger.warn("Cannot set {0} aside : {1}", path, files->lastError());
            return false;
        }
    }
    SyncWriter::add([files, folder = folderOf(path)] { std::ignore = files->syncFolder(folder); });
    return true;
}

void Storage::awaitSyncs()
{
    // Waits first, so that refusals from the jobs just finished are logged by this call and not
    // left for a next one.
    SyncWriter::wait();
    logRefusals();
}

bool Storage::makeFolder(const QString& path)
{
    return fileSystem()->makeFolder(path);
}

} // namespace runtime
