/*
 * Collects outlines with their brushes and paints them in the order they were added, so a later
 * one covers an earlier one.
 */
#include "platform/vector/Shape.h"

#include <QPainter>

namespace vec {

void Shape::fill(const QPainterPath& outline, const QBrush& brush)
{
    fills_.push_back({outline, brush});
}

void Shape::fillRect(const QRectF& rect, const QBrush& brush)
{
    QPainterPath outline;
    outline.addRect(rect);
    fill(outline, brush);
}

void Shape::fillRoundedRect(const QRectF& rect, double radius, const QBrush& brush)
{
    QPainterPath outline;
    outline.addRoundedRect(rect, radius, radius);
    fill(outline, brush);
}

QRectF Shape::bounds() const
{
    // Starts as a null rectangle, which is also the result without fills. Nothing is stroked, so
    // the outlines alone give the extent.
    QRectF all;
    for (const Fill& fill : fills_)
        all |= fill.outline.boundingRect();
    return all;
}

void Shape::paintContent(QPainter& painter) const
{
    for (const Fill& fill : fills_)
        painter.fillPath(fill.outline, fill.brush);
}

} // namespace vec
