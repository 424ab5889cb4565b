#pragma once

#include "game/App.h"
#include "platform/ui/Layout.h"

// The game is designed on a screen of 640 x 960; these turn design pixels into the device's.

namespace brivio {

using display::Insets;
using display::Ptr;
using ui::Align;

[[nodiscard]] inline double dp(double designPixels)
{
    return designPixels * App::scale;
}

/// `dp({14, 16})`: one to four values, clockwise from the top.
[[nodiscard]] inline Insets dp(const Insets& designPixels)
{
    return designPixels * App::scale;
}

[[nodiscard]] inline double operator""_dp(unsigned long long designPixels)
{
    return dp(static_cast<double>(designPixels));
}

[[nodiscard]] inline double operator""_dp(long double designPixels)
{
    return dp(static_cast<double>(designPixels));
}

} // namespace brivio
