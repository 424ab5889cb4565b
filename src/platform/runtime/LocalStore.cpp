#include "platform/runtime/LocalStore.h"

#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Storage.h"

#include <QFile>
#include <QFileInfo>

// A store's file is its map as AMF 3 inside a zlib stream, whose checksum tells a damaged file from a sound one. So a
// store can take its newest content while the device syncs it behind: whole, it is newer than the synced file.

namespace runtime {

namespace {

const Logger logger{"LocalStore"};

QString pathOf(const QString& name)
{
    return Storage::folder() + "/stores/" + percentEncoded(name) + ".store";
}

amf::Map readStore(const QString& path)
{
    const auto content = amf::inflate(Storage::read(path).value_or(QByteArray()));
    if (!content)
        throw amf::Error("The file is damaged");
    return amf::decode(*content).asMap();
}

/// A power cut may have left it damaged, and the synced file is then the one to read.
std::optional<amf::Map> readUnsynced(const QString& path)
{
    const QString unsynced = Storage::unsyncedPath(path);
    if (!QFile::exists(unsynced))
        return std::nullopt;
    try {
        return readStore(unsynced);
    } catch (const amf::Error& error) {
        logger.warn("Reading {0} as it was last synced : {1}", path, error.what());
    }
    return std::nullopt;
}

} // namespace

LocalStore::LocalStore(QString path)
    : path_(std::move(path))
{
    if (auto unsynced = readUnsynced(path_)) {
        data_ = std::move(*unsynced);
        return;
    }
    isStale_ = !QFile::exists(path_) && QFile::exists(stalePath());
    const QString found = isStale_ ? stalePath() : path_;
    try {
        if (QFile::exists(found))
            data_ = readStore(found);
    } catch (const amf::Error& error) {
        logger.warn("Setting {0} aside : {1}", found, error.what());
        std::ignore = Storage::setAside(found, found + ".unreadable");
        isStale_ = false;
    }
}

LocalStore& LocalStore::open(const QString& name)
{
    static std::map<QString, LocalStore> opened;
    const QString path = pathOf(name);
    const auto known = opened.find(path);
    return known != opened.end() ? known->second : opened.emplace(path, LocalStore(path)).first->second;
}

LocalStore LocalStore::load(const QString& name)
{
    return LocalStore(pathOf(name));
}

amf::Value LocalStore::get(const QString& key) const
{
    const auto entry = data_.find(key);
    return entry == data_.end() ? amf::Value() : entry->second;
}

bool LocalStore::flush()
{
    try {
        if (Storage::write(path_, amf::deflate(amf::encode(data_)), Sync::Behind)) {
            if (std::exchange(isStale_, false))
                std::ignore = Storage::remove(stalePath());
            return true;
        }
    } catch (const amf::Error& error) {
        logger.warn("Cannot encode {0} : {1}", path_, error.what());
    }
    markStale();
    return false;
}

/// Renaming takes no room on the device, so even a full one lets the next launch know that the file is old. The
/// newest whole copy is the one marked: the content that waits for its sync, else the synced file.
void LocalStore::markStale()
{
    const QString unsynced = Storage::unsyncedPath(path_);
    const QString newest = QFileInfo(unsynced).isFile() ? unsynced : path_;
    if (isStale_ || !QFileInfo(newest).isFile())
        return;
    isStale_ = Storage::setAside(newest, stalePath()) && (newest == path_ || Storage::remove(path_));
    if (!isStale_)
        logger.warn("Cannot mark {0} as older than its last write", path_);
}

bool LocalStore::clear()
{
    data_.clear();
    isStale_ = false;
    // An empty store in its place opens as empty as no file does.
    return (Storage::remove(path_) && Storage::remove(stalePath())) || flush();
}

qint64 LocalStore::size() const
{
    const QFileInfo unsynced(Storage::unsyncedPath(path_));
    return unsynced.exists() ? unsynced.size() : QFileInfo(isStale_ ? stalePath() : path_).size();
}

} // namespace runtime
