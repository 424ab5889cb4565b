#pragma once

#include "platform/amf/Value.h"

namespace amf {

/// Any JSON value, also a bare number or boolean. Nothing for a text that is not JSON.
[[nodiscard]] std::optional<Value> parseJson(const QByteArray& text);
/// Compact, in UTF-8. Dates, bytes and records are written as their text form.
[[nodiscard]] QByteArray toJson(const Value& value);

// Lenient readers, for what a third party sends.
/// Empty for null.
[[nodiscard]] QString textOf(const Value& value);
/// A number, or a text that spells one, without its fraction; otherwise 0.
[[nodiscard]] int integerOf(const Value& value);
/// None unless it is a list.
[[nodiscard]] Array itemsOf(const Value& value);
/// None unless it is a map.
[[nodiscard]] Map entriesOf(const Value& value);

} // namespace amf
