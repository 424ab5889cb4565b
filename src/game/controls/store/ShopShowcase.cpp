/*
 * Layers a picture over a burst of light, both created in initialize() and fitted to each other in
 * draw().
 */
#include "game/controls/store/ShopShowcase.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

namespace {

/// The light's width, in widths of the picture.
constexpr double BURST_SPAN = 1.5;

} // namespace

ShopShowcase::ShopShowcase(QString symbol)
    : symbol_(std::move(symbol))
{
}

void ShopShowcase::initialize()
{
    burst_ = addChild(LookAssets::getFixed("ShopCoinsBurst"));
    burst_->centerPivot();
    picture_ = addChild(SecondaryAssets::getFixed(symbol_));
}

void ShopShowcase::draw()
{
    setMeasuredSize(picture_->size());
    ui::place(*picture_, localBounds(), Align::Center, Align::Middle);
    // The burst's width is read at scale 1, so repeated draws do not compound: a picture 200 wide
    // over a burst 100 wide gives 1.5 * 200 / 100 = 3.
    burst_->setScale(1);
    burst_->setScale(BURST_SPAN * picture_->width() / std::max(1.0, burst_->width()));
    burst_->setPosition(width() / 2, height() / 2);
}

} // namespace brivio
