/*
 * Declares the static access to the cached product ids, which are updated together and read by
 * category.
 */
#pragma once

#include "game/model/StoreProductId.h"

namespace brivio {

/// The shop's catalogue.
class StoreProducts {
public:
    static void updateProductsIds(const RefList<StoreProductId>& incoming);
    [[nodiscard]] static RefList<StoreProductId> findProductsIdsForCategory(const QString& category);
};

} // namespace brivio
