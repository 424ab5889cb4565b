/*
 * Creates, decodes and encodes the bitmaps of the vector layer. Decoding goes from cheap to
 * costly: first the leading bytes, then the size in the header, and the pixels last. What passes
 * is converted to the common format.
 */
#include "platform/vector/Bitmap.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>
#include <new>

namespace vec {

namespace {

const char* formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    return bytes.startsWith("\xFF\xD8\xFF") ? "jpeg" : nullptr;
}

} // namespace

QImage makeBitmap(QSize size, const QColor& fill)
{
    // Zeroed memory equals a transparent picture alone, so other fills take the ordinary way, as
    // do empty sizes.
    if (fill.alpha() != 0 || size.isEmpty()) {
        QImage bitmap(size, BITMAP_FORMAT);
        bitmap.fill(fill);
        return bitmap;
    }
    // Cleared memory: a large block comes from the system already zero, so that no time goes into clearing it and
    // untouched parts of it never cost a page.
    constexpr int BYTES_PER_PIXEL = 4;
    // Widened before multiplying, so the product does not overflow an int.
    const auto lineBytes = static_cast<qsizetype>(size.width()) * BYTES_PER_PIXEL;
    void* pixels = std::calloc(static_cast<std::size_t>(size.height()), static_cast<std::size_t>(lineBytes));
    if (!pixels)
        throw std::bad_alloc();
    // The image takes over the block: std::free runs on it when the last copy sharing it is gone.
    return {static_cast<uchar*>(pixels), size.width(), size.height(), lineBytes, BITMAP_FORMAT, std::free, pixels};
}

std::optional<QImage> decodePicture(const QByteArray& bytes)
{
    const char* format = formatOf(bytes);
    if (!format)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // Read without decoding the pixels, so an oversized picture is turned away before memory is
    // spent on it. An unknown size counts as empty and is refused too.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE)
        return std::nullopt;
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture.convertToFormat(BITMAP_FORMAT);
}

QByteArray encodePng(const QImage& bitmap)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "png");
    return buffer.data();
}

} // namespace vec
