#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// A child as the layouts see it: one axis at a time, whether or not it is a control.
class LayoutItem {
public:
    explicit LayoutItem(display::Object& object);

    [[nodiscard]] display::Object& object() const { return *object_; }
    [[nodiscard]] Control* control() const { return control_; }

    /// Lays a control out only if the answer depends on it.
    [[nodiscard]] double length(Direction axis) const;
    [[nodiscard]] double naturalLength(Direction axis) const;
    [[nodiscard]] double start(Direction axis) const;
    [[nodiscard]] double end(Direction axis) const { return start(axis) + length(axis); }
    [[nodiscard]] std::optional<double> percent(Direction axis) const;

    void stretch(Direction axis, double length) const;
    /// Leaves the length to the item, which may use up to `room`.
    void relax(Direction axis, double room = UNLIMITED) const;
    void moveTo(Direction axis, double start) const;

private:
    [[nodiscard]] double pivotOffset(Direction axis) const;

    display::Object* object_;
    Control* control_;
};

using LayoutItems = std::vector<LayoutItem>;

/// Handles one axis of an AnchorLayout, and returns the length that the items need.
double arrangeAnchored(const LayoutItems& items, Direction axis, const Extent& extent);

} // namespace ui
