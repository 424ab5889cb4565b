/*
 * Turns a line of text into outlines once, then paints and measures those. setText() takes the
 * outlines from the font, shifts them for the anchor and scales them to the style's size and
 * maximum width. The colours enter at painting, so changing them needs no new outlines.
 */
#include "platform/vector/Caption.h"

#include "platform/vector/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vec {

namespace {

/// Outlines are taken at one size and scaled, since fonts come in whole sizes only.
constexpr int OUTLINE_SIZE = 128;

// The share of the text's width that lies left of the origin. A width of 200 starts at -100 for
// Middle and at -200 for End.
double shareBefore(Caption::Anchor anchor)
{
    switch (anchor) {
    case Caption::Anchor::Middle: return 0.5;
    case Caption::Anchor::End: return 1;
    default: return 0;
    }
}

std::vector<QPainterPath> contoursOf(const QPainterPath& path)
{
    std::vector<QPainterPath> contours;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element point = path.elementAt(index);
        if (point.isMoveTo())
            contours.emplace_back(point);
        else if (point.isLineTo())
            contours.back().lineTo(point);
        else if (point.isCurveTo())
            contours.back().cubicTo(point, path.elementAt(index + 1), path.elementAt(index + 2));
    }
    return contours;
}

} // namespace

Caption::Caption(const QString& text, Style style)
    : style_(std::move(style))
{
    setText(text);
}

Caption::Caption(const QString& text, Style style, QPainterPath glyphs)
    : text_(text)
    , style_(std::move(style))
    , glyphs_(std::move(glyphs))
{
}

void Caption::setText(const QString& text)
{
    text_ = text;
    QFont font = fonts::font(style_.family);
    font.setPixelSize(OUTLINE_SIZE);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    QPainterPath outlines;
    // Overlapping strokes within a letter stay filled; the default odd-even rule would leave holes
    // there.
    outlines.setFillRule(Qt::WindingFill);
    outlines.addText(-advance * shareBefore(style_.anchor), 0, font, text);

    const double scale = style_.size / OUTLINE_SIZE;
    const bool isTooWide = style_.maxWidth > 0 && advance * scale > style_.maxWidth;
    // Squeezing narrows the letters but keeps their height. For size 32 the scale is 0.25; an
    // advance of 1000 would become 250, so a maximum of 200 makes the horizontal scale 0.2. The
    // anchor still holds, since its shift is scaled along.
    glyphs_ = QTransform::fromScale(isTooWide ? style_.maxWidth / advance : scale, scale).map(outlines);
}

QRectF Caption::bounds() const
{
    const double margin = style_.outlineWidth / 2;
    // Empty outlines get no margin, or a blank caption would take up room.
    return glyphs_.isEmpty() ? QRectF() : glyphs_.boundingRect().adjusted(-margin, -margin, margin, margin);
}

void Caption::paintContent(QPainter& painter) const
{
    if (style_.outlineWidth > 0) {
        // One contour at a time: the rasterizer's cost grows with the square of the edges that cross a row.
        const QPen pen(style_.outline, style_.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const QPainterPath& contour : contoursOf(glyphs_))
            painter.strokePath(contour, pen);
    }
    painter.fillPath(glyphs_, style_.fill);
}

} // namespace vec
