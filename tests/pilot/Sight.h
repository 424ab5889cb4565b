#pragma once

#include "platform/ui/Control.h"

namespace pilot {

/// A control that a player could see right now.
struct Seen {
    ui::ControlPtr control;
    /// The part of it that is not clipped away, in stage coordinates.
    QRectF box;

    /// Without markup; empty unless it is a label.
    [[nodiscard]] QString text() const;
    /// Whether a finger on the middle of the box would reach it, or the enabled button or input that it is part of.
    [[nodiscard]] bool canBeTouched() const;
};

/// In drawing order. What lies under a pop-up is seen, but cannot be touched.
[[nodiscard]] std::vector<Seen> visibleControls();

/// The identifier of the navigator's active screen; empty without one.
[[nodiscard]] QString activeScreenID();

} // namespace pilot
