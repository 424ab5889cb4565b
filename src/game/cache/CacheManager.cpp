/*
 * Implements the entries on top of local stores, one store for each entry name. Entries register
 * themselves in a shared list, which the static methods walk to flush, clear or measure them all.
 * Reads and writes go through store(), which opens the store on first use; changed_ then records
 * whether the device still lacks something, and flush() resets it once the store accepts the data.
 */
#include "game/cache/CacheManager.h"

#include "game/backend/BackendRequestDescriptor.h"
#include "game/backend/Session.h"
#include "game/model/Locale.h"
#include "game/model/RecordTypes.h"
#include "game/model/RoamlyUser.h"
#include "platform/runtime/LocalStore.h"

namespace brivio {

namespace {

// A function-local static exists as soon as the first entry registers, whatever the order in which
// static entries are constructed, and outlives them for their destructors.
std::vector<CacheManager*>& entries()
{
    static std::vector<CacheManager*> list;
    return list;
}

bool isLetter(QChar character)
{
    // isLetter() alone would also accept letters such as é.
    return character.unicode() < 128 && character.isLetter();
}

/// A store is decoded when it is opened, so its record types have to be known by then.
runtime::LocalStore& openStore(const QString& name)
{
    registerRecordTypes();
    amf::registerType(BackendRequestDescriptor::staticType());
    amf::registerType(Locale::staticType());
    amf::registerType(RoamlyUser::staticType());
    return runtime::LocalStore::open(name);
}

} // namespace

CacheManager::CacheManager(QString name, Scope scope, OnNewVersion onNewVersion)
    : name_(std::move(name))
    , scope_(scope)
    , onNewVersion_(onNewVersion)
{
    // all_of() is true for an empty name, hence the separate test. Letters only means that a name
    // cannot contain the $ and _ that delimit the parts of a key.
    if (name_.isEmpty() || !std::ranges::all_of(name_, isLetter))
        throw Error("A CacheManager entry name can only contain alphabetical characters !");
    entries().push_back(this);
}

CacheManager::~CacheManager()
{
    std::erase(entries(), this);
}

const std::vector<CacheManager*>& CacheManager::instances()
{
    return entries();
}

void CacheManager::flushAll()
{
    for (auto* entry : entries())
        entry->flush();
}

void CacheManager::clearOnNewVersion()
{
    for (auto* entry : entries()) {
        if (entry->onNewVersion_ == OnNewVersion::Clear) {
            // Without an argument, clear() erases the values of every player.
            entry->clear();
            entry->flush();
        }
    }
}

qint64 CacheManager::getTotalSize()
{
    qint64 size = 0;
    for (const auto* entry : entries())
        size += entry->getSize();
    return size;
}

runtime::LocalStore& CacheManager::getOldSo()
{
    return openStore("brivioCache");
}

QString CacheManager::getEntryName() const
{
    // An empty id is fine for a Global entry; a PerPlayer one throws.
    return getEntryName(Session::player ? Session::player->id : QString());
}

QString CacheManager::getEntryName(const QString& playerId) const
{
    if (scope_ == Scope::Global)
        return ENTRY_PREFIX + name_;
    if (playerId.isEmpty())
        throw Error(toString() + " : No current player !");
    return ENTRY_PREFIX + name_ + PLAYER_ID_PREFIX + playerId;
}

bool CacheManager::ownsKey(const QString& key) const
{
    // A PerPlayer entry Themes would own $Themes_$PID$_7 and $Themes_$PID$_8, and this needs no
    // current player.
    return scope_ == Scope::Global ? key == getEntryName() : key.startsWith(ENTRY_PREFIX + name_ + PLAYER_ID_PREFIX);
}

qint64 CacheManager::getSize() const
{
    return store().size();
}

void CacheManager::clear(bool currentPlayerOnly)
{
    auto& values = store().data();
    const auto erased = currentPlayerOnly
        ? values.erase(getEntryName())
        : std::erase_if(values, [this](const auto& each) { return ownsKey(each.first); });
    // Keeps an earlier change that is still unflushed, even if nothing was erased now.
    changed_ = changed_ || erased > 0;
}

bool CacheManager::flush()
{
    // The store is written only when something changed. A refusal leaves changed_ true, so the
    // result is false and the next flush tries again.
    changed_ = changed_ && !store().flush();
    return !changed_;
}

bool CacheManager::isStale() const
{
    return store().isStale();
}

amf::Value CacheManager::read(const QString& key) const
{
    return store().get(key);
}

void CacheManager::write(const QString& key, amf::Value value)
{
    store().data()[key] = std::move(value);
    changed_ = true;
}

runtime::LocalStore& CacheManager::store() const
{
    // Opened late because entries are static: their constructors run before main(), too early to
    // register types and decode stores.
    if (!store_)
        store_ = &openStore(name_);
    return *store_;
}

} // namespace brivio
