#pragma once

#include "game/lumisk/TextureAtlasItem.h"
#include "platform/vector/Timeline.h"

namespace brivio {

/// A vector button. Each state is placed in the button by its own position and scale.
struct VectorButton {
    vec::NodePtr upState;
    vec::NodePtr downState;
};

/// Draws vector art into the bitmaps of atlas items.
class BitmapCreator {
public:
    /// Scales the object's nested filters for good, so an object is converted only once.
    [[nodiscard]] static TextureAtlasItemPtr convertDisplayObjectToBitmap(const QString& name, vec::Node& object,
                                                                          double scale = 1);
    /// A run of equal frames becomes one longer item; the last frame always stands alone.
    [[nodiscard]] static TextureAtlasItems convertClipToBitmaps(const QString& name, vec::Timeline& clip, double fps,
                                                                double scale = 1);
    /// The up item, then the down item.
    [[nodiscard]] static TextureAtlasItems convertButtonToBitmaps(const QString& name, const VectorButton& button,
                                                                  double scale = 1);
};

} // namespace brivio
