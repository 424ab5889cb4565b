#pragma once

#include "platform/amf/Value.h"

namespace brivio {

[[nodiscard]] QString getPrintableSize(qint64 bytes);
/// Short enough for a tight place: 9999, 12.3K, 123K, 1.2M.
[[nodiscard]] QString getPrintableCoins(int coins);
/// A map with one entry on each line, for the log.
[[nodiscard]] QString printDynamicObject(const amf::Value& object);

} // namespace brivio
