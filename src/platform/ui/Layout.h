#pragma once

#include "platform/display/Types.h"

#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace display {
class Object;
}

namespace ui {

using display::Direction;
using display::Insets;
using display::make;
using display::Ptr;

using ObjectPtr = Ptr<display::Object>;
using Objects = std::vector<ObjectPtr>;

inline constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

enum class Align { Left, Center, Right, Top, Middle, Bottom, Justify };

/// Children stay where they are put.
struct FreeLayout {
    bool operator==(const FreeLayout&) const = default;
};

struct VerticalLayout {
    double gap = 0;
    Insets padding;
    Align horizontalAlign = Align::Justify;
    Align verticalAlign = Align::Top; // Justify shares the height out equally

    bool operator==(const VerticalLayout&) const = default;
};

struct HorizontalLayout {
    double gap = 0;
    Insets padding;
    Align horizontalAlign = Align::Left; // Justify shares the width out equally
    Align verticalAlign = Align::Top;

    bool operator==(const HorizontalLayout&) const = default;
};

/// Places each child by its Anchors.
struct AnchorLayout {
    bool operator==(const AnchorLayout&) const = default;
};

using Layout = std::variant<FreeLayout, VerticalLayout, HorizontalLayout, AnchorLayout>;

/// Distances from the container's edges and centre, or from a sibling: `top` with a `topAnchor` is the space below that
/// sibling. Two opposite edges stretch the control; an axis with no distance is left alone.
struct Anchors {
    using Sibling = std::weak_ptr<display::Object>;

    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;
    std::optional<double> left;
    std::optional<double> horizontalCenter;
    std::optional<double> verticalCenter;
    Sibling topAnchor;
    Sibling rightAnchor;
    Sibling bottomAnchor;
    Sibling leftAnchor;
    Sibling horizontalCenterAnchor;
    Sibling verticalCenterAnchor;

    [[nodiscard]] static Anchors fill(const Insets& margin = {})
    {
        return {margin.top, margin.right, margin.bottom, margin.left};
    }
    [[nodiscard]] static Anchors centered() { return {.horizontalCenter = 0, .verticalCenter = 0}; }
};

/// In a vertical or horizontal layout: along it, a share of the room that the other children leave; across it, of the
/// whole.
struct PercentSize {
    std::optional<double> width;
    std::optional<double> height;
};

/// What is known about a width or a height before the content is measured.
struct Extent {
    std::optional<double> fixed;
    double min = 0;
    double max = UNLIMITED;

    [[nodiscard]] double resolve(double measured) const;
    [[nodiscard]] std::optional<double> known() const;
    [[nodiscard]] double limit() const { return resolve(UNLIMITED); }
    [[nodiscard]] Extent less(double amount) const;
};

struct Room {
    Extent width;
    Extent height;

    [[nodiscard]] Room less(const Insets& insets) const;
    [[nodiscard]] QSizeF resolve(QSizeF measured) const;
};

/// Sizes and places those of the objects that take part in layout, and returns the size that they need.
QSizeF arrange(const Layout& layout, const Objects& objects, const Room& room);

/// 0 for left and top, a half for the centres, 1 for right and bottom.
[[nodiscard]] double leadingShare(Align align);

/// The room that an object takes up in its parent, scale included, once it is laid out.
[[nodiscard]] QSizeF footprint(display::Object& object);

/// Puts an object's top-left corner at a point, wherever its pivot is.
void place(display::Object& object, double x, double y);
void place(display::Object& object, const QRectF& box, Align horizontal, Align vertical);

} // namespace ui
