#pragma once

#include "platform/ui/Navigator.h"

namespace gallery {

/// In device pixels, for a design 640 wide.
[[nodiscard]] double dp(double designPixels);

/// Gives every kind of control a plain look.
void installTheme();

/// Puts a navigator on the stage that shows "Controls", from where "Lists" is reached. Between them the two screens
/// hold every control of the kit.
ui::Ptr<ui::Navigator> open();

} // namespace gallery
