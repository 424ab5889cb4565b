#pragma once

#include "platform/display/Types.h"

#include <optional>

class QImage;

namespace display {

class Texture;
class TexturePage;

using TexturePtr = Ptr<const Texture>;

/// A picture on the GPU, or a region of one. The memory goes when the last texture of a page does.
class Texture {
public:
    static constexpr int MAX_SIZE = 4096;

    enum class MipMaps { No, Yes };

    /// A picture larger than MAX_SIZE keeps its size and loses resolution.
    [[nodiscard]] static TexturePtr fromImage(const QImage& image, MipMaps mipMaps = MipMaps::No);
    [[nodiscard]] static int livePageCount();

    Texture(Ptr<TexturePage> page, const QRectF& region, const QRectF& frame);

    /// A frame gives a trimmed region back its transparent surround: its x and y are minus the region's offset in it.
    [[nodiscard]] TexturePtr subTexture(const QRectF& region, const std::optional<QRectF>& frame = {}) const;

    [[nodiscard]] double width() const { return frame_.width(); }
    [[nodiscard]] double height() const { return frame_.height(); }
    [[nodiscard]] QSizeF size() const { return frame_.size(); }
    [[nodiscard]] const QRectF& region() const { return region_; }
    [[nodiscard]] const QRectF& frame() const { return frame_; }
    [[nodiscard]] const Ptr<TexturePage>& page() const { return page_; }

private:
    Ptr<TexturePage> page_;
    QRectF region_;
    QRectF frame_;
};

} // namespace display
