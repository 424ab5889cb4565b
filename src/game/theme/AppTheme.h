#pragma once

#include "game/Design.h"

namespace ui {
class Control;
class Scroller;
} // namespace ui

namespace brivio {

/// The root of the theme. A control is styled when it is initialised, so the theme is built before the first one is.
class AppTheme {
public:
    // Design pixels.
    static constexpr int DEFAULT_PADDING = 10;
    static constexpr int DEFAULT_GAP = 10;

    static constexpr display::Rgb MODAL_OVERLAY_COLOR = 0x1A1816;
    static constexpr double MODAL_OVERLAY_ALPHA = 0.75;

    /// Needs the four art groups.
    static void initialize();

    [[nodiscard]] static ui::ObjectPtr popUpOverlayFactory();
    /// For a pop-up that neither darkens the screen nor takes its touches.
    [[nodiscard]] static ui::ObjectPtr invisibleOverlayFactory();

    static void scrollContainerInitializer(ui::Scroller& scroller);
    /// The least size and the least touch size, in design pixels.
    static void setMinSize(ui::Control& control, double width, double height);
};

} // namespace brivio
