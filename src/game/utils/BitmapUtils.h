#pragma once

#include "platform/display/Types.h"
#include "platform/vector/BitmapNode.h"

namespace display {
class Object;
}

// Filters are not scaled with the art that they decorate: their lengths are pixels of the final picture.

namespace brivio {

[[nodiscard]] vec::Filters scaleFilters(const vec::Filters& filters, double scaleX, double scaleY);
/// Scales the filters of every leaf. Those of containers stay as they are.
void scaleNestedFilters(vec::Node& node, double scaleX, double scaleY);
/// How far the filters draw beyond each side of the art; all zero without filters.
[[nodiscard]] display::Insets getFiltersMargin(const vec::Filters& filters, double scale);
/// The node's own bounds at the scale, grown by the reach of its own filters.
[[nodiscard]] QRectF getBoundsWithFilters(const vec::Node& node, double scale);

/// An area of the scaled node as a transparent bitmap, the area's corner exactly on the first pixel.
[[nodiscard]] QImage drawArea(const vec::Node& node, double scale, const QRectF& area);
/// An opaque picture of a display object, on white.
[[nodiscard]] QImage drawToBitmapData(display::Object& object);
/// Puts a bitmap of the node in its place and hides the node.
std::shared_ptr<vec::BitmapNode> rasterize(vec::Node& node, std::optional<QRectF> area = {});

} // namespace brivio
