#pragma once

#include "game/Design.h"
#include "platform/display/Image.h"
#include "platform/ui/Control.h"

namespace brivio {

/// Covers its area in half-black, all but a window with rounded corners, and takes every touch outside the window.
/// Without a size of its own it covers the stage. Children added to it lie above the dark parts.
class HighlightOverlay : public ui::Control {
public:
    static constexpr double OVERLAY_ALPHA = 0.5;
    /// The side of the plain texture, in pixels.
    static constexpr int PLAIN_TEXTURE_SIZE = 12;
    /// How far a corner curve's control points lie from the corner, for a radius of 1: close to a quarter circle.
    static constexpr double RCR = 0.44;

    static inline const QString INVALIDATION_FLAG_REDRAW = "Highlight.Redraw";
    static inline const QString INVALIDATION_FLAG_MOVE = "Highlight.Move";

    HighlightOverlay();

    /// In the overlay's coordinates.
    [[nodiscard]] const QRectF& highlightBounds() const { return highlightBounds_; }
    void setHighlightBounds(const QRectF& bounds);

    // In pixels.
    void setTopLeftRadius(double radius) { setRadius(topLeftRadius_, radius); }
    void setTopRightRadius(double radius) { setRadius(topRightRadius_, radius); }
    void setBottomRightRadius(double radius) { setRadius(bottomRightRadius_, radius); }
    void setBottomLeftRadius(double radius) { setRadius(bottomLeftRadius_, radius); }

private:
    void initialize() override;
    void draw() override;
    void setRadius(double& radius, double value);
    void paintCorners(int width, int height);
    void placeParts(QRectF window, QSizeF covered);

    QRectF highlightBounds_;
    double topLeftRadius_ = 0;
    double topRightRadius_ = 0;
    double bottomRightRadius_ = 0;
    double bottomLeftRadius_ = 0;

    display::TexturePtr plainTexture_;
    /// Top, bottom, left, right.
    std::array<Ptr<display::StretchedImage>, 4> strips_;
    Ptr<display::StretchedImage> window_;
};

} // namespace brivio
