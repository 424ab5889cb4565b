#pragma once

#include <QByteArray>

#include <optional>

namespace amf {

[[nodiscard]] QByteArray deflate(QByteArrayView bytes);

/// The content of a zlib stream, or nothing when the bytes are not one. Throws Error when it exceeds maxSize.
[[nodiscard]] std::optional<QByteArray> inflate(QByteArrayView bytes, qsizetype maxSize = 64 << 20);

} // namespace amf
