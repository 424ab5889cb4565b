/*
 * Rasterises a vector logo with its shadow once, at set-up; each draw then only centres the
 * finished picture, whose size is also the control's measured size.
 */
#include "game/controls/logo/LogoBig.h"

#include "game/Design.h"
#include "game/art/Art.h"
#include "game/assets/NativeArt.h"
#include "platform/display/Image.h"

namespace brivio {

void LogoBig::initialize()
{
    const auto logo = art::symbols().create("SubscribeLogo");
    logo->filters = {vec::Filter::dropShadow(6, 90, 0x000000, 0.35, 10, 1, 2)};
    picture_ = add<display::Image>(getTextureFromNativeArt(*logo, App::scale));
}

void LogoBig::draw()
{
    setMeasuredSize(picture_->size());
    ui::place(*picture_, localBounds(), Align::Center, Align::Middle);
}

} // namespace brivio
