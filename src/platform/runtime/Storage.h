#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace runtime {

/// This device's files. Folders and files are private to the user, and made only when something is written.
class Storage {
public:
    static void setFolder(const QString& folder);
    [[nodiscard]] static QString folder();
    /// The part of the storage that is meant to be found by the user.
    [[nodiscard]] static QString documentsFolder();

    [[nodiscard]] static std::optional<QByteArray> read(const QString& path);
    /// Replaces a file whole and atomically.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& content);
    [[nodiscard]] static bool makeFolder(const QString& path);
};

} // namespace runtime
