#pragma once

#include "game/model/Types.h"
#include "platform/amf/Convert.h"

namespace runtime {
class LocalStore;
}

namespace brivio {

enum class Scope { Global, PerPlayer };
enum class OnNewVersion { Clear, Keep };

/// One value that is kept between launches, for the device or for each player, in a local store of its own.
/// It reaches the device only when it is flushed.
class CacheManager {
public:
    static constexpr auto ENTRY_PREFIX = "$";
    static constexpr auto PLAYER_ID_PREFIX = "_$PID$_";

    explicit CacheManager(QString name, Scope scope = Scope::Global, OnNewVersion onNewVersion = OnNewVersion::Clear);
    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;
    ~CacheManager();

    /// Every entry, in order of creation.
    [[nodiscard]] static const std::vector<CacheManager*>& instances();
    static void flushAll();
    static void clearOnNewVersion();
    [[nodiscard]] static qint64 getTotalSize();
    /// The single store in which older versions kept everything.
    [[nodiscard]] static runtime::LocalStore& getOldSo();

    /// The key of the current player's value. Like every access to it, throws while nobody is signed in.
    [[nodiscard]] QString getEntryName() const;
    [[nodiscard]] QString getEntryName(const QString& playerId) const;
    [[nodiscard]] bool ownsKey(const QString& key) const;
    /// The value as it is stored, whatever its type; null when there is none.
    [[nodiscard]] amf::Value getValue() const { return read(getEntryName()); }
    [[nodiscard]] bool hasValue() const { return !getValue().isNull(); }
    [[nodiscard]] qint64 getSize() const;
    [[nodiscard]] QString toString() const { return "<CacheManager[" + name_ + "]>"; }

    void clear(bool currentPlayerOnly = false);
    /// Returns whether the device is up to date. After a refusal the next flush tries again.
    bool flush();
    /// Whether the device holds an older value than one that it refused to store, in this launch or an earlier one.
    [[nodiscard]] bool isStale() const;

protected:
    [[nodiscard]] amf::Value read(const QString& key) const;
    void write(const QString& key, amf::Value value);

private:
    friend class CacheMigration;

    [[nodiscard]] runtime::LocalStore& store() const;

    QString name_;
    Scope scope_;
    OnNewVersion onNewVersion_;
    bool changed_ = false;
    mutable runtime::LocalStore* store_ = nullptr;
};

/// An entry of a known type. Lists and maps are given as copies; the records in them are the stored ones.
template<class T>
class CacheEntry : public CacheManager {
public:
    using CacheManager::CacheManager;

    /// The empty T when nothing is stored, or something of another type.
    [[nodiscard]] T get() const { return typed(getValue()); }
    /// The value, after storing the empty T when nothing is stored.
    T getOrCreate()
    {
        if (!hasValue())
            put(T{});
        return get();
    }
    void put(const T& value) { write(getEntryName(), amf::toValue(value)); }

    /// Lets `change` alter the value, then stores it.
    void edit(const std::function<void(T&)>& change)
    {
        T value = get();
        change(value);
        put(value);
    }

    // For a player who need not be the current one.
    [[nodiscard]] T getFor(const QString& playerId) const { return typed(read(getEntryName(playerId))); }
    void putFor(const QString& playerId, const T& value) { write(getEntryName(playerId), amf::toValue(value)); }

private:
    static T typed(const amf::Value& value)
    {
        try {
            return amf::fromValue<T>(value);
        } catch (const amf::Error&) {
            return {};
        }
    }
};

} // namespace brivio
