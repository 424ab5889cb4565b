#include "game/controls/logo/Mascot.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

namespace {

constexpr double RAYS_ALPHA = 0.8;

} // namespace

Mascot::Mascot(const QString& symbol, double rays)
    : symbol_(symbol)
    , rays_(rays)
{
}

void Mascot::initialize()
{
    flare_ = addChild(AppAssets::getFixed("FlareSmall"));
    flare_->centerPivot();
    flare_->setAlpha(RAYS_ALPHA);
    picture_ = addChild(LookAssets::getFixed(symbol_));
}

void Mascot::draw()
{
    setMeasuredSize(picture_->size());
    ui::place(*picture_, localBounds(), Align::Center, Align::Middle);
    flare_->setScale(1);
    flare_->setScale(rays_ * picture_->width() / std::max(1.0, flare_->width()));
    flare_->setPosition(width() / 2, height() / 2);
}

} // namespace brivio
