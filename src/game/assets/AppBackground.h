#pragma once

#include "platform/display/Image.h"

namespace brivio {

/// The full-screen picture behind all screens. Every copy shows one texture, made with the first.
class AppBackground : public display::Image {
public:
    AppBackground();

    /// For a pop-up that must hide the screen behind it.
    [[nodiscard]] static display::Ptr<display::Object> overlayFactory();
};

} // namespace brivio
