#pragma once

#include "game/cache/CacheManager.h"
#include "platform/runtime/Logger.h"

#include <QHash>

namespace brivio {

inline constexpr runtime::Logger arrayCacheLogger{"ArrayCache"};

/// A cache entry that holds a plain list of records, into which new ones are merged one by one.
template<class T>
class ArrayCache {
public:
    explicit ArrayCache(CacheEntry<amf::Array>& cacheManager)
        : cacheManager_(cacheManager)
    {
    }

    virtual ~ArrayCache() = default;

    [[nodiscard]] RefList<T> getContent() const
    {
        RefList<T> content;
        for (const amf::Value& item : cacheManager_.get()) {
            if (auto record = item.record<T>())
                content.push_back(std::move(record));
        }
        return content;
    }

    [[nodiscard]] RefList<T> findItemsWith(QString T::*field, const QString& value) const
    {
        return filtered(getContent(), [&](const auto& item) { return (*item).*field == value; });
    }

    [[nodiscard]] Ref<T> findFirstItemWith(QString T::*field, const QString& value) const
    {
        return itemAt(findItemsWith(field, value), 0);
    }

    /// An item takes the place of the cached one that it matches, or is appended.
    void updateContent(const RefList<T>& items)
    {
        arrayCacheLogger.info("Updating content...");
        RefList<T> merged;
        QHash<QString, std::size_t> places;
        for (const auto& item : getContent())
            merge(item, merged, places, false);
        for (const auto& item : items)
            merge(item, merged, places, true);
        cacheManager_.put({merged.begin(), merged.end()});
        arrayCacheLogger.info("Content updated.");
    }

    void clear() { cacheManager_.clear(); }

protected:
    /// Items match when they have the same key, unless it is empty.
    [[nodiscard]] virtual QString keyOf(const T& item) const = 0;
    [[nodiscard]] virtual bool shouldReplaceOldItemWithNew(const T& oldItem, const T& newItem) const = 0;

private:
    void merge(const Ref<T>& item, RefList<T>& merged, QHash<QString, std::size_t>& places, bool isIncoming) const
    {
        if (!item)
            return;
        const QString key = keyOf(*item);
        if (key.isEmpty() || !places.contains(key)) {
            if (isIncoming)
                arrayCacheLogger.info("Adding {0}", *item);
            places[key] = merged.size();
            merged.push_back(item);
        } else if (auto& cached = merged[places[key]]; shouldReplaceOldItemWithNew(*cached, *item)) {
            if (isIncoming)
                arrayCacheLogger.info("Updating {0}", *cached);
            cached = item;
        }
    }

    CacheEntry<amf::Array>& cacheManager_;
};

/// Matches entities by id and keeps the one that was updated last.
template<class T>
class DatastoreEntitiesCache : public ArrayCache<T> {
public:
    using ArrayCache<T>::ArrayCache;

protected:
    QString keyOf(const T& item) const override { return item.id; }
    bool shouldReplaceOldItemWithNew(const T& oldItem, const T& newItem) const override
    {
        return newItem.isNewerThan(oldItem);
    }
};

/// Matches items on one field and keeps the one that came last.
template<class T>
class ArrayCacheWithFieldComparison : public ArrayCache<T> {
public:
    ArrayCacheWithFieldComparison(CacheEntry<amf::Array>& cacheManager, QString T::*fieldUsedForComparison)
        : ArrayCache<T>(cacheManager)
        , fieldUsedForComparison_(fieldUsedForComparison)
    {
    }

protected:
    QString keyOf(const T& item) const override { return item.*fieldUsedForComparison_; }
    bool shouldReplaceOldItemWithNew(const T&, const T&) const override { return true; }

private:
    QString T::*fieldUsedForComparison_;
};

} // namespace brivio
