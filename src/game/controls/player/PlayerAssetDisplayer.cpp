/*
 * Lays out a resource strip with its symbol, value and optional shop button, and plays the pulse
 * when some of the resource is spent. Subclasses supply the symbol, the text through
 * valueToDisplay() and the reaction to a touch through openShop(). draw() places everything from
 * the current sizes, so a replaced symbol needs only an invalidate().
 */
#include "game/controls/player/PlayerAssetDisplayer.h"

#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/factory/ControlFactory.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr double CONSUMED_DURATION = 0.4;
constexpr double CONSUMED_END_SCALE = 1.5;
constexpr double LABEL_Y_OFFSET = -2;
constexpr double LABEL_PADDING_RIGHT = 8;

} // namespace

// The symbol is added after the strip and the label, so it lies above both.
PlayerAssetDisplayer::PlayerAssetDisplayer(ui::ObjectPtr symbol, double symbolYOffset, int value, bool isShopButton)
    : assetValue_(value)
    , symbolYOffset_(symbolYOffset)
    , strip_(addChild(AppAssets::getScale3("PlayerAssetDisplayerBG")))
    , label_(addChild(ControlFactory::getLabel({}, LabelsTheme::PLAYER_ASSET)))
    , symbol_(addChild(std::move(symbol)))
{
    setSize(isShopButton ? 190_dp : 160_dp, strip_->height());
    if (isShopButton) {
        shopButton_ = addChild(AppAssets::getFixed("PlayerAssetShopBtnBG"));
        addEventListener(display::TOUCH_ENDED, this, &PlayerAssetDisplayer::openShop);
    }
}

void PlayerAssetDisplayer::setSymbol(ui::ObjectPtr symbol)
{
    symbol_->dispose();
    symbol_ = addChild(std::move(symbol));
    invalidate();
}

// Takes over the image, which is moved to the stage and disposed of at the end. It must therefore
// be a fresh one, not the widget's own symbol.
void PlayerAssetDisplayer::consume(const ui::ObjectPtr& image, std::optional<SoundClass> sound)
{
    constexpr double HALF = CONSUMED_DURATION / 2;
    image->centerPivot();
    image->setPosition(symbol_->globalBounds().center());
    image->setTouchable(false);
    display::stage().addChild(image);
    image->tween(HALF, {.scale = CONSUMED_END_SCALE, .ease = display::Ease::Out});
    // Delayed by the first half, so that growing and shrinking follow each other.
    image->tween(HALF, {.scale = 1, .ease = display::Ease::In, .delay = HALF});
    image->after(CONSUMED_DURATION, &display::Object::dispose);
    if (sound)
        SoundManager::play(*sound);
}

void PlayerAssetDisplayer::draw()
{
    const double symbolWidth = ui::footprint(*symbol_).width();
    symbol_->setPosition(0, dp(symbolYOffset_));
    // The strip starts behind the middle of the symbol: with a symbol 40 wide in a widget of 160,
    // it starts at 20 and is 140 wide.
    strip_->setX(symbolWidth / 2);
    strip_->setWidth(width() - strip_->x());

    label_->setText(valueToDisplay(assetValue_));
    // The width must be set before place(), which reads it. In the same example without a button,
    // 160 - 40 - 8 leaves 112 design pixels.
    label_->setWidth(width() - symbolWidth - placeShopButton());
    ui::place(*label_, {symbolWidth, dp(LABEL_Y_OFFSET), label_->width(), height()}, Align::Left, Align::Middle);
}

double PlayerAssetDisplayer::placeShopButton()
{
    if (!shopButton_)
        return dp(LABEL_PADDING_RIGHT);
    // The button gets the same margin above, below and on its right: a height of 40 and a button
    // of 30 by 30 give 5, and 35 is returned.
    const double margin = (height() - shopButton_->height()) / 2;
    shopButton_->setPosition(width() - margin - shopButton_->width(), margin);
    return margin + shopButton_->width();
}

} // namespace brivio
