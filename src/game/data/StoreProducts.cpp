/*
 * Passes the catalogue's product ids to and from their cache; each call builds a short-lived
 * wrapper over the same cache entry, so nothing is held here.
 */
#include "game/data/StoreProducts.h"

#include "game/cache/ArrayCache.h"
#include "game/cache/Cache.h"

namespace brivio {

void StoreProducts::updateProductsIds(const RefList<StoreProductId>& incoming)
{
    DatastoreEntitiesCache<StoreProductId>(Cache::storeProductsIds).updateContent(incoming);
}

RefList<StoreProductId> StoreProducts::findProductsIdsForCategory(const QString& category)
{
    return DatastoreEntitiesCache<StoreProductId>(Cache::storeProductsIds)
        .findItemsWith(&StoreProductId::category, category);
}

} // namespace brivio
