#pragma once

#include "game/Design.h"
#include "game/assets/Sounds.h"
#include "platform/ui/Label.h"

namespace brivio {

/// For a screen that has something to do when a widget opens its shop, and when that closes.
struct ShopCallbacks {
    std::function<void()> onShopOpened;
    std::function<void()> onShopClosed;
};

/// A strip with one of the player's resources: its symbol, which may stick out of the strip, and its value.
class PlayerAssetDisplayer : public ui::Control {
public:
    [[nodiscard]] int assetValue() const { return assetValue_; }
    void setValue(int value) { update(assetValue_, value); }

protected:
    /// The offset is in design pixels. With a shop button, a touch anywhere on the widget calls openShop().
    PlayerAssetDisplayer(ui::ObjectPtr symbol, double symbolYOffset, int value, bool isShopButton = false);

    [[nodiscard]] virtual QString valueToDisplay(int value) const { return QString::number(value); }
    virtual void openShop() { }

    void setSymbol(ui::ObjectPtr symbol);
    /// Pulses a copy of the symbol over it, above everything on the stage.
    void consume(const ui::ObjectPtr& image, std::optional<SoundClass> sound = {});

    void draw() override;

private:
    /// Tells how much of the strip's right end the value must leave free.
    double placeShopButton();

    int assetValue_;
    double symbolYOffset_;
    ui::ObjectPtr strip_;
    Ptr<ui::Label> label_;
    ui::ObjectPtr symbol_;
    ui::ObjectPtr shopButton_;
};

} // namespace brivio
