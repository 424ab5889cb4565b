#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class StoreProductId;

class CoinsShop {
public:
    static constexpr auto OFFERWALL_PRODUCT_ID = "OFFERWALL";

    CoinsShop(Callback onClose, bool withOfferwall);

    /// The panel outlives this object.
    void showPanel() const;

    /// Pays for a watched video. `onOk` runs when the player closes the thanks.
    static void giveFreeCoins(Callback onOk = {});

private:
    Callback onClose_;
    RefList<StoreProductId> products_;
};

} // namespace brivio
