/*
 * Draws a texture scaled, stretched to a set box, or repeated across it. The bounds leave the
 * margins out, and Image::paint adds them again around the box.
 */
#include "platform/display/Image.h"

namespace display {

Image::Image(TexturePtr texture, const Insets& margins)
    : texture_(std::move(texture))
    , margins_(margins)
{
}

QRectF Image::localBounds() const
{
    return texture_ ? QRectF({}, texture_->size() - margins_.size()) : QRectF();
}

void Image::paint(const Painter& painter)
{
    if (texture_)
        painter.draw(*texture_, margins_.grow(localBounds()), brush_);
}

void Image::onDispose()
{
    texture_.reset();
    Object::onDispose();
}

// Asks Image for the bounds, since this class's own would read size_ before it is set.
StretchedImage::StretchedImage(TexturePtr texture, const Insets& margins)
    : Image(std::move(texture), margins)
    , size_(Image::localBounds().size())
{
}

void TiledImage::paint(const Painter& painter)
{
    // A tile without width or height would keep the loops below from ending.
    if (!texture() || texture()->size().isEmpty())
        return;
    const QRectF box = localBounds();
    const QSizeF tile = texture()->size();
    for (int row = 0; row * tile.height() < box.height(); ++row) {
        for (int column = 0; column * tile.width() < box.width(); ++column) {
            // Cuts the last row and column to the box: 40 wide tiles in a 100 wide box become 40,
            // 40 and 20.
            const QRectF cell = QRectF({column * tile.width(), row * tile.height()}, tile) & box;
            painter.drawPart(*texture(), {{}, cell.size()}, cell, brush());
        }
    }
}

} // namespace display
