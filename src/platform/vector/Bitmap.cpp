#include "platform/vector/Bitmap.h"

#include <QBuffer>
#include <QImageReader>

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
    QImage bitmap(size, BITMAP_FORMAT);
    bitmap.fill(fill);
    return bitmap;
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
