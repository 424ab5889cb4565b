/*
 * Stacks a picture over a light and, on each draw, takes its own size from the picture and scales
 * the light to match.
 */
#include "game/controls/LitPicture.h"

#include "game/Design.h"

#include <algorithm>

namespace brivio {

LitPicture::LitPicture(Art picture, Light light)
    : picture_(std::move(picture))
    , light_(std::move(light))
{
}

void LitPicture::initialize()
{
    lightImage_ = addChild(assetsOf(light_.art.group).getFixed(light_.art.symbol, true));
    lightImage_->centerPivot();
    lightImage_->setAlpha(light_.alpha);
    pictureImage_ = addChild(assetsOf(picture_.group).getFixed(picture_.symbol, true));
}

void LitPicture::draw()
{
    setMeasuredSize(pictureImage_->size());
    ui::place(*pictureImage_, localBounds(), Align::Center, Align::Middle);
    // The width must be read at scale 1, or the last draw's scale would count again. A span of 2,
    // a picture 100 wide and a light 50 wide give a scale of 4.
    lightImage_->setScale(1);
    lightImage_->setScale(light_.span * pictureImage_->width() / std::max(1.0, lightImage_->width()));
    lightImage_->setPosition(width() / 2, height() / 2);
}

} // namespace brivio
