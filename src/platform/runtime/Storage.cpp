#include "platform/runtime/Storage.h"

#include "platform/runtime/Guard.h"

#include <QDir>
#include <QSaveFile>

namespace runtime {

namespace {

constexpr auto privateFile = QFile::ReadOwner | QFile::WriteOwner;

QString storageFolder;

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

std::optional<QByteArray> Storage::read(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

bool Storage::write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return makeFolder(QFileInfo(path).absolutePath()) && file.open(QFile::WriteOnly) && file.setPermissions(privateFile)
        && file.write(content) == content.size() && file.commit();
}

bool Storage::makeFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.exists())
        return folder.isDir();
    return makeFolder(folder.absolutePath()) && QDir().mkdir(path, privateFile | QFile::ExeOwner);
}

} // namespace runtime
