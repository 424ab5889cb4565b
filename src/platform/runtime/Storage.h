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
    virtual void remove(const QString& path) = 0;
    /// Why the last operation was refused.
    [[nodiscard]] virtual QString lastError() const = 0;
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
    /// place and says so in the log.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& content);
    /// Hears of every file that a write could not replace, on the thread that wrote it. Null hears nothing.
    static void setRefusalListener(std::function<void(const QString& path)> listener);
    [[nodiscard]] static bool makeFolder(const QString& path);
};

} // namespace runtime
