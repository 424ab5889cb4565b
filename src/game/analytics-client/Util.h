#pragma once

#include "platform/amf/Value.h"

namespace brivio::mixpanel {

/// Cuts every text in a value, at any depth. Names are left whole.
[[nodiscard]] amf::Value truncate(const amf::Value& value, int limit = 255);
/// With a line feed after every 76 characters.
[[nodiscard]] QString base64Encode(const QByteArray& bytes);

} // namespace brivio::mixpanel
