#pragma once

#include "platform/display/Texture.h"
#include "platform/vector/Node.h"

namespace brivio {

/// A texture of its own for a picture that is in no art group: `art::symbols().create(name)`, or one made by code.
/// It covers the picture's bounds and its own filters. The nested filters stay scaled afterwards.
[[nodiscard]] display::TexturePtr getTextureFromNativeArt(vec::Node& object, double scale = 1);

} // namespace brivio
