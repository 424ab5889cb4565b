/*
 * Sizes and places a container's children, one axis at a time, through LayoutItem. arrange
 * collects the objects that take part, and Arranger picks the routine for the type of layout.
 * Vertical and horizontal layouts share two routines, one along the line of children and one
 * across it, each fed by a Lane with the padding taken off. The size returned is what the children
 * need, which can exceed the limits that Room carries.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/LayoutItem.h"

namespace ui {

using enum Direction;

namespace {

// One axis of a vertical or horizontal layout, inside its padding.
struct Lane {
    const LayoutItems& items;
    Direction axis;
    Extent extent;
    double origin;
    Align align;

    // Justify overrides an item's own percentage, and gives one even to objects that are not
    // controls, which otherwise have none.
    [[nodiscard]] std::optional<double> percentOf(const LayoutItem& item) const
    {
        return align == Align::Justify ? 100 : item.percent(axis);
    }
};

// The items lie side by side across the lane, each aligned on its own.
double alignEach(const Lane& lane)
{
    // Two passes, because percentages are of the total, and while the lane's length is open the
    // total depends on the longest item. With Justify and natural lengths of 60 and 100, both are
    // stretched to 100.
    const auto known = lane.extent.known();
    double longest = 0;
    for (const LayoutItem& item : lane.items) {
        if (!lane.percentOf(item)) {
            item.relax(lane.axis, lane.extent.limit());
            longest = std::max(longest, item.length(lane.axis));
        } else if (!known) {
            longest = std::max(longest, item.naturalLength(lane.axis));
        }
    }
    const double total = lane.extent.resolve(longest);
    double needed = 0;
    for (const LayoutItem& item : lane.items) {
        if (const auto percent = lane.percentOf(item))
            item.stretch(lane.axis, total * *percent / 100);
        item.moveTo(lane.axis, lane.origin + (total - item.length(lane.axis)) * leadingShare(lane.align));
        needed = std::max(needed, item.length(lane.axis));
    }
    return needed;
}

// Items without a percentage take their own length first, and the others divide what is left. With
// 300 to fill, 20 of gaps and one such item of 90, the spare room is 190: shares of 50% and 25%
// get 95 and 47.5, and the rest stays empty.
void shareOut(const Lane& lane, double gaps)
{
    double taken = gaps;
    double natural = 0;
    double percents = 0;
    for (const LayoutItem& item : lane.items) {
        const auto percent = lane.percentOf(item);
        percents += percent.value_or(0);
        if (!percent) {
            item.relax(lane.axis);
            taken += item.length(lane.axis);
        } else if (!lane.extent.known()) {
            const double length = item.naturalLength(lane.axis);
            // Justified items end up equally long, so room is asked for as if each were the
            // longest: 40, 70 and 50 need 210, not 160.
            natural =
                lane.align == Align::Justify ? std::max(natural, length * std::ssize(lane.items)) : natural + length;
        }
    }
    const double spare = lane.extent.resolve(taken + natural) - taken;
    for (const LayoutItem& item : lane.items) {
        // Percentages that add up to more than 100 are scaled down: three justified items total
        // 300, so each gets a third. A negative spare becomes 0 in stretch.
        if (const auto percent = lane.percentOf(item))
            item.stretch(lane.axis, spare * *percent / std::max(100.0, percents));
    }
}

// The items follow each other along the lane.
double lineUp(const Lane& lane, double gap)
{
    double used = lane.items.empty() ? 0 : gap * (std::ssize(lane.items) - 1);
    shareOut(lane, used);
    for (const LayoutItem& item : lane.items)
        used += item.length(lane.axis);

    // Content longer than the lane starts at the origin, whatever the alignment, instead of being
    // shifted out in front of it.
    double position = lane.origin + std::max(0.0, lane.extent.resolve(used) - used) * leadingShare(lane.align);
    for (const LayoutItem& item : lane.items) {
        item.moveTo(lane.axis, position);
        position += item.length(lane.axis) + gap;
    }
    return used;
}

// Widths are settled first everywhere, because the height of wrapped text depends on them.
struct Arranger {
    const LayoutItems& items;
    const Room& room;

    QSizeF operator()(const FreeLayout&) const
    {
        QSizeF size(0, 0);
        for (const LayoutItem& item : items)
            size = size.expandedTo({item.end(Horizontal), item.end(Vertical)});
        return size;
    }

    QSizeF operator()(const AnchorLayout&) const
    {
        return {arrangeAnchored(items, Horizontal, room.width), arrangeAnchored(items, Vertical, room.height)};
    }

    QSizeF operator()(const VerticalLayout& layout) const
    {
        // Braces evaluate their arguments from left to right, which parentheses do not promise, so
        // the widths are done before the heights.
        return QSizeF{alignEach(row(layout)), lineUp(column(layout), layout.gap)} + layout.padding.size();
    }

    QSizeF operator()(const HorizontalLayout& layout) const
    {
        return QSizeF{lineUp(row(layout), layout.gap), alignEach(column(layout))} + layout.padding.size();
    }

    [[nodiscard]] Lane row(const auto& layout) const
    {
        return {items, Horizontal, room.less(layout.padding).width, layout.padding.left, layout.horizontalAlign};
    }

    [[nodiscard]] Lane column(const auto& layout) const
    {
        return {items, Vertical, room.less(layout.padding).height, layout.padding.top, layout.verticalAlign};
    }
};

} // namespace

// The minimum wins over both the maximum and the fixed length: fixed 50 with a minimum of 80 gives
// 80.
double Extent::resolve(double measured) const
{
    return std::max(min, std::min(max, fixed.value_or(measured)));
}

// Without a fixed length the result is still certain once the minimum reaches the maximum, as no
// measurement can change it.
std::optional<double> Extent::known() const
{
    return fixed || min >= max ? std::optional(resolve(min)) : std::nullopt;
}

Extent Extent::less(double amount) const
{
    const auto reduced = [amount](double length) { return std::max(0.0, length - amount); };
    return {fixed ? std::optional(reduced(*fixed)) : std::nullopt, reduced(min), reduced(max)};
}

Room Room::less(const Insets& insets) const
{
    return {width.less(insets.horizontal()), height.less(insets.vertical())};
}

QSizeF Room::resolve(QSizeF measured) const
{
    return {width.resolve(measured.width()), height.resolve(measured.height())};
}

QSizeF arrange(const Layout& layout, const Objects& objects, const Room& room)
{
    LayoutItems items;
    for (const auto& object : objects) {
        if (const LayoutItem item(*object); !item.control() || item.control()->includeInLayout())
            items.push_back(item);
    }
    const QSizeF size = std::visit(Arranger{items, room}, layout);
    // Measuring can skip a control whose size is explicit, so the items are validated here, after
    // their sizes are settled.
    for (const LayoutItem& item : items)
        item.object().validate();
    return size;
}

double leadingShare(Align align)
{
    switch (align) {
    case Align::Center:
    case Align::Middle: return 0.5;
    case Align::Right:
    case Align::Bottom: return 1;
    default: return 0;
    }
}

QSizeF footprint(display::Object& object)
{
    object.validate();
    const LayoutItem item(object);
    return {item.length(Horizontal), item.length(Vertical)};
}

void place(display::Object& object, double x, double y)
{
    const LayoutItem item(object);
    item.moveTo(Horizontal, x);
    item.moveTo(Vertical, y);
}

void place(display::Object& object, const QRectF& box, Align horizontal, Align vertical)
{
    // An object larger than the box makes the spare negative, so a centred one sticks out equally
    // on both sides.
    const QSizeF spare = box.size() - footprint(object);
    place(object, box.x() + spare.width() * leadingShare(horizontal),
          box.y() + spare.height() * leadingShare(vertical));
}

} // namespace ui
