#pragma once

#include "platform/ui/Control.h"

namespace brivio {

/// A burst of stars, each on its own random course. It removes itself when it is over.
class StarPopEffect : public ui::Control {
public:
    /// Each star draws a value between the two bounds.
    struct Range {
        double from = 0;
        double to = 0;
    };

    struct Options {
        /// Stars per design pixel of the area's width.
        double density = 0;
        double duration = 0;
        /// Radians: 0 points right, and minus a quarter turn up.
        Range angle;
        /// Device pixels.
        Range distance;
        Range startScale;
        Range endScale;
        Range endRotation;
    };

    /// The stars start in an area of the container's coordinates.
    static void add(display::Container& container, const QRectF& area, const Options& options);

    StarPopEffect(const QRectF& area, const Options& options);

private:
    void addStar(const QRectF& slot, const Options& options);
};

} // namespace brivio
