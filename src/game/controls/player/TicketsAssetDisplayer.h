#pragma once

#include "game/controls/player/PlayerAssetDisplayer.h"

namespace brivio {

class TicketsCountDown;

struct TicketsDisplayOptions {
    /// The available tickets, unless given.
    std::optional<int> value;
    bool isShopButton = false;
    ShopCallbacks shop;
};

/// Follows the player's tickets. The count-down to the next one hangs below it, outside its height.
class TicketsAssetDisplayer : public PlayerAssetDisplayer {
public:
    explicit TicketsAssetDisplayer(const TicketsDisplayOptions& options = {});

    void updateCountdown();

private:
    void initialize() override;
    void draw() override;
    void openShop() override;

    ShopCallbacks shop_;
    Ptr<TicketsCountDown> countDown_;
};

} // namespace brivio
