#pragma once

#include "platform/amf/Value.h"

namespace amf {

/// The AMF 3 bytes of one value. Throws Error when it nests too deeply.
[[nodiscard]] QByteArray encode(const Value& value);

/// Reads one AMF 3 value. An object whose alias is registered becomes that record, any other a map.
/// Throws Error for bytes that are truncated, malformed, mistyped, too deep or too large.
[[nodiscard]] Value decode(QByteArrayView bytes);

} // namespace amf
