#pragma once

#include "platform/ui/Layout.h"

#include <QRectF>

namespace brivio {

/// One window to leave undimmed: what it shows, how far it reaches beyond that, and its corners. Lengths are design
/// pixels.
class HighlightDescriptor {
public:
    HighlightDescriptor(ui::Objects objects, double horizontalPadding, double verticalPadding, double topLeftRadius,
                        double topRightRadius, double bottomRightRadius, double bottomLeftRadius,
                        double trackDelay = -1);

    ui::Objects objects;
    double horizontalPadding;
    double verticalPadding;
    double topLeftRadius;
    double topRightRadius;
    double bottomRightRadius;
    double bottomLeftRadius;
    /// Seconds between two placements of the window; computed once when not positive.
    double trackDelay;

    /// The band of the stage that the window's overlay covers; none is the whole stage.
    [[nodiscard]] const std::optional<QRectF>& bounds() const { return bounds_; }
    void setBounds(std::optional<QRectF> bounds) { bounds_ = bounds; }

    /// The union of the objects' bounds on the stage, with the paddings.
    [[nodiscard]] QRectF getGlobalHighlightBounds() const;
    /// The same, in the coordinates of the overlay that covers the band.
    [[nodiscard]] QRectF getHighlightBounds() const;

private:
    std::optional<QRectF> bounds_;
};

} // namespace brivio
