#pragma once

#include "platform/display/Texture.h"

#include <QImage>

namespace display {

class Object;

/// Draws an area of an object's own coordinates, by default its bounds, on a transparent ground. The object's own
/// position, scale and alpha play no part.
[[nodiscard]] QImage renderToImage(Object& object, std::optional<QRectF> area = {});
[[nodiscard]] TexturePtr renderToTexture(Object& object, std::optional<QRectF> area = {});

/// The stage as the player sees it, or one of its children alone, opaque.
[[nodiscard]] QImage screenshot();
[[nodiscard]] QImage screenshot(Object& only);

} // namespace display
