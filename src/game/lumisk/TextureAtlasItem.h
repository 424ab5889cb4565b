#pragma once

#include "platform/display/Texture.h"

#include <QImage>
#include <QString>

#include <vector>

namespace brivio {

/// One drawn bitmap on its way into a texture page.
struct TextureAtlasItem {
    QString name;
    QImage bitmap;
    /// The source's own (0, 0), inside the frame or else the bitmap.
    QPointF origin;
    /// For clip frames and button states: minus the bitmap's offset in the full frame, and that frame's size.
    std::optional<QRect> frame;
    /// How long a clip frame shows, in seconds.
    double duration = 0;

    // Set by packing.
    QRect region;
    display::TexturePtr texture;

    /// With the transparent pixel on each side that keeps smoothing from reaching a neighbour.
    [[nodiscard]] QSize borderedSize() const { return bitmap.size() + QSize(2, 2); }
};

using TextureAtlasItemPtr = std::shared_ptr<TextureAtlasItem>;
using TextureAtlasItems = std::vector<TextureAtlasItemPtr>;

} // namespace brivio
