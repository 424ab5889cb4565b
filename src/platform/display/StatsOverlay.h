#pragma once

#include "platform/display/Image.h"

namespace display {

/// Frames a second, draw calls of the last frame, and live objects and textures, at the top centre of the stage:
/// `stage().overlay().add<StatsOverlay>()`.
class StatsOverlay : public Image {
public:
    StatsOverlay();

    void paint(const Painter& painter) override;

private:
    void countFrame(double seconds);

    int frames_ = 0;
    double seconds_ = 0;
};

} // namespace display
