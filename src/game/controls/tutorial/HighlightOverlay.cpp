/*
 * Dims an area around a window, using four stretched strips and one image that holds the window's
 * dark corners. Setters only record values and raise one of two flags; draw() does the work. A
 * move just places the parts again, while a new size or radius also repaints the corner image. The
 * image is created by the first repaint, and placeParts() relies on it, so a repaint has to come
 * before the first move.
 */
#include "game/controls/tutorial/HighlightOverlay.h"

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/vector/Bitmap.h"

#include <QPainter>
#include <QPainterPath>

namespace brivio {

namespace {

// 255 * 0.5 is 127.5, which rounds to an alpha of 128. Strips and corners share this colour, so no
// seam shows between them.
const QColor dark(0, 0, 0, static_cast<int>(std::lround(255 * HighlightOverlay::OVERLAY_ALPHA)));

} // namespace

HighlightOverlay::HighlightOverlay()
{
    setTouchable(true);
}

void HighlightOverlay::setHighlightBounds(const QRectF& bounds)
{
    if (bounds == highlightBounds_)
        return;
    // The corner image depends on the window's size but not on its place, so a window that only
    // moves keeps its texture.
    const bool sameSize = bounds.size() == highlightBounds_.size();
    highlightBounds_ = bounds;
    invalidate(sameSize ? INVALIDATION_FLAG_MOVE : INVALIDATION_FLAG_REDRAW);
}

void HighlightOverlay::setRadius(double& radius, double value)
{
    if (radius == value)
        return;
    radius = value;
    invalidate(INVALIDATION_FLAG_REDRAW);
}

void HighlightOverlay::initialize()
{
    // One small texture serves all four strips, which are stretched to size. They stay hidden
    // until placeParts() gives them their areas.
    plainTexture_ = display::Texture::fromImage(vec::makeBitmap({PLAIN_TEXTURE_SIZE, PLAIN_TEXTURE_SIZE}, dark));
    for (auto& strip : strips_) {
        strip = addChild(make<display::StretchedImage>(plainTexture_));
        strip->setVisible(false);
    }
}

void HighlightOverlay::draw()
{
    const QSizeF covered(explicitWidth().value_or(display::stage().width()),
                         explicitHeight().value_or(display::stage().height()));
    const bool redraw = isInvalid(INVALIDATION_FLAG_REDRAW);
    if (!redraw && !isInvalid(INVALIDATION_FLAG_MOVE)) {
        setMeasuredSize(covered);
        return;
    }
    // Whole pixels keep the corner image at the same size as its bitmap and its edges flush with
    // the strips. Position and size are rounded separately: x 10.4 and width 20.4 become 10 and
    // 20.
    const QRectF window(std::round(highlightBounds_.x()), std::round(highlightBounds_.y()),
                        std::round(highlightBounds_.width()), std::round(highlightBounds_.height()));
    if (redraw)
        paintCorners(static_cast<int>(window.width()), static_cast<int>(window.height()));
    placeParts(window, covered);
    setMeasuredSize(covered);
}

/// The four dark pieces between the window's corners and their curves.
void HighlightOverlay::paintCorners(int width, int height)
{
    // At least one pixel each way, so that a window without an area still yields a valid bitmap.
    QImage bitmap = vec::makeBitmap({std::max(1, width), std::max(1, height)});
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double w = width;
    const double h = height;
    const auto piece = [&](QPointF corner, QPointF onFirstEdge, QPointF onSecondEdge, double radius) {
        if (radius <= 0)
            return;
        // The control points lie on the two edges. For a radius of 20 at the top left, the curve
        // runs from (20, 0) to (0, 20) with control points (8.8, 0) and (0, 8.8), and the area
        // between it and the corner is filled.
        const QPointF toFirst = (onFirstEdge - corner) * RCR;
        const QPointF toSecond = (onSecondEdge - corner) * RCR;
        QPainterPath path(corner);
        path.lineTo(onFirstEdge);
        path.cubicTo(corner + toFirst, corner + toSecond, onSecondEdge);
        path.closeSubpath();
        painter.fillPath(path, dark);
    };
    const double tl = topLeftRadius_, tr = topRightRadius_, br = bottomRightRadius_, bl = bottomLeftRadius_;
    piece({0, 0}, {tl, 0}, {0, tl}, tl);
    piece({w, 0}, {w, tr}, {w - tr, 0}, tr);
    piece({w, h}, {w - br, h}, {w, h - br}, br);
    piece({0, h}, {0, h - bl}, {bl, h}, bl);
    // Painting has to be finished before the bitmap is turned into a texture.
    painter.end();

    const display::TexturePtr texture = display::Texture::fromImage(bitmap);
    if (!window_) {
        // Just above the strips, under whatever the callers have put in the overlay.
        window_ = addChildAt(make<display::StretchedImage>(texture), static_cast<int>(strips_.size()));
        // Touches inside the window pass this image by, while the strips around it still take
        // theirs.
        window_->setTouchable(false);
    } else {
        window_->setTexture(texture);
    }
}

void HighlightOverlay::placeParts(QRectF window, QSizeF covered)
{
    const double x = window.x(), y = window.y(), w = window.width(), h = window.height();
    const double coveredWidth = covered.width(), coveredHeight = covered.height();
    window_->setPosition(x, y);
    window_->setSize(w, h);
    // Top and bottom span the full width, and left and right only the window's height, so no two
    // strips overlap and darken twice. For an area of 400 x 800 and a window of 200 x 60 at (50,
    // 100), they are 400 x 100, 400 x 640, 50 x 60 and 150 x 60.
    const std::array<QRectF, 4> areas{
        QRectF(0, 0, coveredWidth, y),
        QRectF(0, y + h, coveredWidth, coveredHeight - y - h),
        QRectF(0, y, x, h),
        QRectF(x + w, y, coveredWidth - x - w, h),
    };
    for (std::size_t index = 0; index < strips_.size(); ++index) {
        strips_[index]->setPosition(areas[index].topLeft());
        // A window that reaches past the area would give a negative size, which becomes 0.
        strips_[index]->setSize(std::max(0.0, areas[index].width()), std::max(0.0, areas[index].height()));
        strips_[index]->setVisible(true);
    }
}

} // namespace brivio
