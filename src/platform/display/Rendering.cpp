/*
 * Draws an object off screen through the shared batcher and reads the pixels back. The texture and
 * the screenshots are made from that image.
 */
#include "platform/display/Rendering.h"

#include "platform/display/Batcher.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace display {

QImage renderToImage(Object& object, std::optional<QRectF> area)
{
    object.validate();
    const QRectF box = area.value_or(object.localBounds());
    // Parts of a pixel round up, so 10.2 by 5 gives 11 by 5. What exceeds the largest texture is
    // cut off, not scaled down.
    const QSize size = QRectF({}, box.size()).toAlignedRect().size().boundedTo({Texture::MAX_SIZE, Texture::MAX_SIZE});
    if (size.isEmpty())
        return {};

    Batcher& batcher = Batcher::instance();
    batcher.makeCurrent();
    TexturePage page(size);
    batcher.setTarget({&page, size});
    batcher.clear(0);
    // Calls the object's paint() directly and not Painter::paint(), so its mask and its being
    // hidden are passed over too.
    object.paint(Painter(batcher, QTransform::fromTranslate(-box.x(), -box.y()), {{}, size}));
    QImage image = batcher.readPixels();
    batcher.setTarget({});
    batcher.finish();
    return image;
}

TexturePtr renderToTexture(Object& object, std::optional<QRectF> area)
{
    return Texture::fromImage(renderToImage(object, area));
}

QImage screenshot()
{
    return screenshot(stage());
}

QImage screenshot(Object& only)
{
    // Premultiplied colours are already those of the picture laid over black.
    QImage image = renderToImage(only, stage().boundsIn(only));
    // Relabels the bytes without dividing by alpha, so half-transparent white stays the grey 128.
    // The trip through RGB888 then sets the unused fourth byte to 0xFF.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
}

} // namespace display
