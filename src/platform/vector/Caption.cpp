#include "platform/vector/Caption.h"

#include "platform/vector/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vec {

namespace {

/// Outlines are taken at one size and scaled, since fonts come in whole sizes only.
constexpr int OUTLINE_SIZE = 128;

double shareBefore(Caption::Anchor anchor)
{
    switch (anchor) {
    case Caption::Anchor::Middle: return 0.5;
    case Caption::Anchor::End: return 1;
    default: return 0;
    }
}

} // namespace

Caption::Caption(const QString& text, Style style)
    : style_(std::move(style))
{
    setText(text);
}

void Caption::setText(const QString& text)
{
    text_ = text;
    QFont font = fonts::font(style_.family);
    font.setPixelSize(OUTLINE_SIZE);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    outlines.addText(-advance * shareBefore(style_.anchor), 0, font, text);

    const double scale = style_.size / OUTLINE_SIZE;
    const bool isTooWide = style_.maxWidth > 0 && advance * scale > style_.maxWidth;
    glyphs_ = QTransform::fromScale(isTooWide ? style_.maxWidth / advance : scale, scale).map(outlines);
}

QRectF Caption::bounds() const
{
    const double margin = style_.outlineWidth / 2;
    return glyphs_.isEmpty() ? QRectF() : glyphs_.boundingRect().adjusted(-margin, -margin, margin, margin);
}

void Caption::paintContent(QPainter& painter) const
{
    if (style_.outlineWidth > 0)
        painter.strokePath(glyphs_,
                           QPen(style_.outline, style_.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(glyphs_, style_.fill);
}

} // namespace vec
