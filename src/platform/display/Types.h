#pragma once

#include "platform/runtime/Make.h"

#include <QRectF>

#include <cstdint>
#include <memory>

namespace display {

template<typename T>
using Ptr = std::shared_ptr<T>;

/// Display objects are always shared: make them with this, or with Container::add.
using runtime::make;

using Rgb = std::uint32_t; // 0xRRGGBB
inline constexpr Rgb WHITE = 0xFFFFFF;

enum class Direction { Horizontal, Vertical };

/// Trilinear smoothing suits a picture shown much smaller than it is. Regions of an atlas stay bilinear, unless their
/// page was made with mip-maps.
enum class Smoothing { Bilinear, Trilinear };

/// Four distances from the edges of a box, written like a CSS padding: one to four values, clockwise from the top.
struct Insets {
    constexpr Insets(double all = 0)
        : Insets(all, all)
    {
    }
    constexpr Insets(double vertical, double horizontal)
        : Insets(vertical, horizontal, vertical)
    {
    }
    constexpr Insets(double top, double horizontal, double bottom)
        : Insets(top, horizontal, bottom, horizontal)
    {
    }
    constexpr Insets(double top, double right, double bottom, double left)
        : top(top)
        , right(right)
        , bottom(bottom)
        , left(left)
    {
    }

    [[nodiscard]] constexpr double horizontal() const { return left + right; }
    [[nodiscard]] constexpr double vertical() const { return top + bottom; }
    [[nodiscard]] constexpr QSizeF size() const { return {horizontal(), vertical()}; }
    [[nodiscard]] constexpr QRectF shrink(const QRectF& box) const { return box.adjusted(left, top, -right, -bottom); }
    [[nodiscard]] constexpr QRectF grow(const QRectF& box) const { return box.adjusted(-left, -top, right, bottom); }

    [[nodiscard]] constexpr Insets operator*(double factor) const
    {
        return {top * factor, right * factor, bottom * factor, left * factor};
    }
    [[nodiscard]] constexpr Insets operator+(const Insets& other) const
    {
        return {top + other.top, right + other.right, bottom + other.bottom, left + other.left};
    }
    bool operator==(const Insets&) const = default;

    double top;
    double right;
    double bottom;
    double left;
};

} // namespace display
