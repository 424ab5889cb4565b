#pragma once

#include "platform/amf/Value.h"
#include "server/wire/Message.h"

namespace brivio::server {

/// The segments of a request's path after the first, which names the service.
[[nodiscard]] QStringList pathBelowService(const Request& request);

[[nodiscard]] Response jsonAnswer(const amf::Value& value, int status = 200);
/// An SVG drawing as a PNG file of a size that the caller may have chosen badly.
[[nodiscard]] Response pictureAnswer(const QByteArray& drawing, int width, int height);

} // namespace brivio::server
