#pragma once

#include "game/controls/player/AvatarAndRankDisplayer.h"
#include "game/controls/player/CoinsAssetDisplayer.h"
#include "game/controls/player/TicketsAssetDisplayer.h"

namespace brivio {

/// The row at the top of the home screen: the avatar with its rank, the coins and the tickets. It needs a width.
class PlayerDescriptor : public ui::Control {
public:
    explicit PlayerDescriptor(const ShopCallbacks& shop = {});

    [[nodiscard]] const Ptr<AvatarAndRankDisplayer>& avatar() const { return avatar_; }
    [[nodiscard]] const Ptr<CoinsAssetDisplayer>& coinsDisplayer() const { return coins_; }
    [[nodiscard]] const Ptr<TicketsAssetDisplayer>& ticketsDisplayer() const { return tickets_; }

    void update();
    void updateAvatarAndRank();
    void updateCoins();
    void updateTickets();

private:
    void initialize() override;
    void draw() override;

    Ptr<AvatarAndRankDisplayer> avatar_;
    Ptr<CoinsAssetDisplayer> coins_;
    Ptr<TicketsAssetDisplayer> tickets_;
};

} // namespace brivio
