/*
 * Renders the vector picture to a bitmap at the given scale and makes a texture from it.
 */
#include "game/assets/NativeArt.h"

#include "game/lumisk/BitmapCreator.h"

namespace brivio {

display::TexturePtr getTextureFromNativeArt(vec::Node& object, double scale)
{
    return display::Texture::fromImage(BitmapCreator::convertDisplayObjectToBitmap({}, object, scale)->bitmap);
}

} // namespace brivio
