#include "platform/runtime/LocalStore.h"

#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Storage.h"

#include <QFile>
#include <QFileInfo>

// A store's file is its map as AMF 3 inside a zlib stream, whose checksum tells a damaged file from a sound one.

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

void setAside(const QString& path)
{
    const QString aside = path + ".unreadable";
    QFile::remove(aside);
    QFile::rename(path, aside);
}

} // namespace

LocalStore::LocalStore(QString path)
    : path_(std::move(path))
{
    isStale_ = !QFile::exists(path_) && QFile::exists(stalePath());
    const QString found = isStale_ ? stalePath() : path_;
    try {
        if (QFile::exists(found))
            data_ = readStore(found);
    } catch (const amf::Error& error) {
        logger.warn("Setting {0} aside : {1}", found, error.what());
        setAside(found);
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
        if (Storage::write(path_, amf::deflate(amf::encode(data_)))) {
            if (std::exchange(isStale_, false))
                QFile::remove(stalePath());
            return true;
        }
    } catch (const amf::Error& error) {
        logger.warn("Cannot encode {0} : {1}", path_, error.what());
    }
    markStale();
    return false;
}

/// Renaming takes no room on the device, so even a full one lets the next launch know that the file is old.
void LocalStore::markStale()
{
    if (isStale_ || !QFile::exists(path_))
        return;
    isStale_ = QFile::rename(path_, stalePath());
    if (!isStale_)
        logger.warn("Cannot mark {0} as older than its last write", path_);
}

void LocalStore::clear()
{
    data_.clear();
    isStale_ = false;
    QFile::remove(path_);
    QFile::remove(stalePath());
}

qint64 LocalStore::size() const
{
    return QFileInfo(isStale_ ? stalePath() : path_).size();
}

} // namespace runtime
