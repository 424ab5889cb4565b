#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace runtime {

/// The device's own file operations, which a write is made of. Each may be refused: a full disk, a file that became a
/// folder. Tests put one in place that refuses any chosen step.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// A folder and the folders above it, private to the user.
    [[nodiscard]] virtual bool makeFolder(const QString& path) = 0;
    /// An empty file private to the user, open for writing, in place of any file of that name; -1 when refused.
    [[nodiscard]] virtual int create(const QString& path) = 0;
    /// How much of the data went to the device, which may be less than all of it; -1 when refused.
    [[nodiscard]] virtual qint64 write(int file, const char* data, qint64 size) = 0;
    /// Until the data is on the device, not only in its caches.
    [[nodiscard]] virtual bool sync(int file) = 0;
    [[nodiscard]] virtual bool close(int file) = 0;
    /// In one step: the file under the new name is either the old one or the new one.
    [[nodiscard]] virtual bool rename(const QString& from, const QString& to) = 0;
    /// True when the file is gone, or was not there.
    [[nodiscard]] virtual bool remove(const QString& path) = 0;
    /// Until the folder's names, as a rename or a removal left them, are on the device.
    [[nodiscard]] virtual bool syncFolder(const QString& path) = 0;
    /// Why the last operation was refused.
    [[nodiscard]] virtual QString lastError() const = 0;
};

/// When a replaced file reaches the device itself, beyond the operating system's caches.
enum class Sync {
    /// Before the write returns.
    Now,
    /// Soon after, on a writer of its own and in order. A killed process loses nothing: until it is synced, the new
    /// content waits whole under unsyncedPath(), which a reader that can tell a whole file from a damaged one takes
    /// first. A power cut leaves the old file or the new.
    Behind,
};

/// This device's files. Folders and files are private to the user, and made only when something is written.
class Storage {
public:
    static void setFolder(const QString& folder);
    [[nodiscard]] static QString folder();
    /// The part of the storage that is meant to be found by the user.
    [[nodiscard]] static QString documentsFolder();

    [[nodiscard]] static std::shared_ptr<FileSystem> fileSystem();
    /// Null puts the device's own back.
    static void setFileSystem(std::shared_ptr<FileSystem> fileSystem);

    [[nodiscard]] static std::optional<QByteArray> read(const QString& path);
    /// Replaces a file whole or not at all: every step is checked, and a refused one leaves the previous file in
    /// place and says so in the log. A step refused behind is logged at the next call of Storage.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& content, Sync sync = Sync::Now);
    /// Where a file written with Sync::Behind waits for its sync.
    [[nodiscard]] static QString unsyncedPath(const QString& path);
    /// Removes the file, and its unsynced content if any. False, and said in the log, when the device refuses.
    [[nodiscard]] static bool remove(const QString& path);
    /// Moves a file out of the way, in place of any earlier one of the new name.
    [[nodiscard]] static bool setAside(const QString& path, const QString& aside);
    /// Until every write and removal so far is on the device: for a clean exit, and for tests.
    static void awaitSyncs();
    /// Hears of every file that a write could not replace, on the thread that wrote it or, for a step refused
    /// behind, at the next call of Storage. Null hears nothing.
    static void setRefusalListener(std::function<void(const QString& path)> listener);
    [[nodiscard]] static bool makeFolder(const QString& path);
};

} // namespace runtime
