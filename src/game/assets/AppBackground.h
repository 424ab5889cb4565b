#pragma once

#include "platform/display/Image.h"

namespace brivio {

/// The full-screen picture behind all screens. Every copy shows one texture, made with the first.
class AppBackground : public display::Image {
public:
    AppBackground();

    /// Starts drawing the picture on another thread, at the stage's size, for the first copy to take.
    static void drawAhead();
    /// Waits until a picture drawn ahead is done, for a process that ends.
    static void waitForDrawingAhead();

    /// For a pop-up that must hide the screen behind it.
    [[nodiscard]] static display::Ptr<display::Object> overlayFactory();
};

} // namespace brivio
