/*
 * A texture is a view: it shares a page and adds the region to draw and the frame that gives its
 * size.
 */
#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace display {

TexturePtr Texture::fromImage(const QImage& image, MipMaps mipMaps)
{
    const QRectF whole = image.rect();
    return make<Texture>(make<TexturePage>(image, mipMaps == MipMaps::Yes), whole, whole);
}

int Texture::livePageCount()
{
    return TexturePage::liveCount();
}

Texture::Texture(Ptr<TexturePage> page, const QRectF& region, const QRectF& frame)
    : page_(std::move(page))
    , region_(region)
    , frame_(frame)
{
}

TexturePtr Texture::subTexture(const QRectF& region, const std::optional<QRectF>& frame) const
{
    // The region is relative to this one: (10, 5) inside a region at (100, 200) becomes (110, 205)
    // on the page.
    return make<Texture>(page_, region.translated(region_.topLeft()), frame.value_or(QRectF({}, region.size())));
}

} // namespace display
