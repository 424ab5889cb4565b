#pragma once

#include "game/controls/player/PlayerAssetDisplayer.h"

namespace brivio {

struct CoinsDisplayOptions {
    /// The player's coins, unless given.
    std::optional<int> value;
    bool isShopButton = false;
    bool autoUpdate = true;
    ShopCallbacks shop;
};

class CoinsAssetDisplayer : public PlayerAssetDisplayer {
public:
    explicit CoinsAssetDisplayer(const CoinsDisplayOptions& options = {});

    /// Whether it follows the balance. Switching that on catches up at once.
    [[nodiscard]] bool autoUpdate() const { return autoUpdate_; }
    void setAutoUpdate(bool autoUpdate);
    /// Only the pulse and its sound: GameData does the spending.
    void spendCoins();

private:
    void initialize() override;
    [[nodiscard]] QString valueToDisplay(int value) const override;
    void openShop() override;
    void followBalance();

    bool autoUpdate_;
    ShopCallbacks shop_;
};

} // namespace brivio
