#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace vec {

/// Every bitmap of the vector layer has this format.
inline constexpr QImage::Format BITMAP_FORMAT = QImage::Format_ARGB32_Premultiplied;

/// The longest side of a picture that is still decoded.
inline constexpr int MAX_PICTURE_SIDE = 4096;

[[nodiscard]] QImage makeBitmap(QSize size, const QColor& fill = Qt::transparent);

/// Decodes a PNG or JPEG file. Anything else, a damaged file and an oversized picture give nothing.
[[nodiscard]] std::optional<QImage> decodePicture(const QByteArray& bytes);

[[nodiscard]] QByteArray encodePng(const QImage& bitmap);

} // namespace vec
