#pragma once

#include "game/model/Entity.h"

namespace brivio {

/// A product of the shop.
class StoreProductId : public Entity {
    AMF_RECORD

    QString category;
    QString description;
    int amount = 0;
    /// One of ShopSharedAssets::CLASSNAMES.
    QString iconType;
};

} // namespace brivio
