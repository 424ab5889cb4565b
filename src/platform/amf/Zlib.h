#pragma once

#include <QByteArray>

#include <optional>

namespace amf {

/// Fast gives somewhat larger streams in a fraction of the time, for what is compressed afresh for every answer.
enum class Compression { Small, Fast };

[[nodiscard]] QByteArray deflate(QByteArrayView bytes, Compression compression = Compression::Small);

/// The content of a zlib stream, or nothing when the bytes are not one. Throws Error when it exceeds maxSize.
[[nodiscard]] std::optional<QByteArray> inflate(QByteArrayView bytes, qsizetype maxSize = 64 << 20);

} // namespace amf
