#pragma once

#include "platform/vector/Filter.h"

#include <QBrush>
#include <QRectF>
#include <QTransform>

/// Readers of the attribute values that the vector layer has to understand itself.
namespace vec::svg {

/// "none", a colour, or the stops of a gradient that runs down, `across` or `radial`ly over the shape's box.
/// A colour is "#RGB[/alpha]"; a stop may add "@offset".
[[nodiscard]] QBrush parsePaint(const QString& text);

/// A list of `translate`, `scale`, `rotate` and `matrix` steps.
[[nodiscard]] QTransform parseTransform(const QString& text);

/// "x y width height".
[[nodiscard]] QRectF parseBox(const QString& text);

/// A list of "shadow(distance angle colour blur)" and "blur(size)".
[[nodiscard]] Filters parseFilters(const QString& text);

} // namespace vec::svg
