#pragma once

#include <QSize>

namespace ui {

/// The portrait screen that the application and the stand-ins of the system's views are drawn for, in its pixels.
inline constexpr QSize DESIGN_SCREEN{640, 960};

/// Device pixels for each pixel of the design: the whole design fits the screen, and the other dimension has room to
/// spare. Everything drawn over the application takes this scale, so that it matches what lies around it.
[[nodiscard]] double designScale(QSize screen);
/// On the device in use.
[[nodiscard]] double designScale();

} // namespace ui
