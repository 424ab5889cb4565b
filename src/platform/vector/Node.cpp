/*
 * Places nodes in their parent's space and draws them, either straight onto the painter or through
 * a layer. `draw` enters at the root with `paintWith`; a container's content then calls `paint` on
 * each child, which applies that child's transform and comes back to `paintWith`. Filters, tint,
 * mask and blend need finished pixels, so a node with any of them is first rendered to a bitmap of
 * its own.
 */
#include "platform/vector/Node.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/Container.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace vec {

namespace {

class SmoothPainter : public QPainter {
public:
    SmoothPainter(QImage& bitmap, const QTransform& matrix)
        : QPainter(&bitmap)
    {
        setRenderHints(Antialiasing | SmoothPixmapTransform);
        setTransform(matrix);
    }
};

void keepCovered(QImage& layer, const Node& mask, const QTransform& toLayer)
{
    QImage cover = makeBitmap(layer.size());
    {
        SmoothPainter painter(cover, toLayer);
        mask.paint(painter);
    }
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, cover);
}

void recolor(QImage& layer, const QColor& color)
{
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(layer.rect(), color);
}

/// The part of the painter's device from which the filters can still reach what is visible.
QRect relevantArea(const QPainter& painter, const QMargins& reach)
{
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    // The sides are swapped on purpose: a filter that draws 7 pixels to the right can bring in
    // content lying 7 pixels left of the device.
    return device + QMargins(reach.right(), reach.bottom(), reach.left(), reach.top());
}

} // namespace

QTransform Node::transform() const
{
    // Qt applies the last call first: a point is scaled, then rotated, then moved.
    return QTransform::fromTranslate(x, y).rotate(rotation).scale(scaleX, scaleY);
}

void Node::setTransform(const QTransform& transform)
{
    setPosition({transform.dx(), transform.dy()});
    scaleX = std::hypot(transform.m11(), transform.m12());
    // The determinant carries the mirroring, so a flip ends up in scaleY: a horizontal flip (m11 =
    // -1, m22 = 1) becomes scaleX 1, scaleY -1 and a rotation of 180, which is the same mapping. A
    // zero scaleX would otherwise divide by zero.
    scaleY = scaleX == 0 ? 0 : transform.determinant() / scaleX;
    rotation = qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
}

void Node::setPosition(QPointF position)
{
    x = position.x();
    y = position.y();
}

void Node::setScale(double scale)
{
    scaleX = scaleY = scale;
}

QRectF Node::boundsInParent() const
{
    return transform().mapRect(bounds());
}

QRectF Node::globalBounds() const
{
    QTransform toGlobal;
    for (const Node* node = this; node; node = node->parent_)
        toGlobal *= node->transform();
    return toGlobal.mapRect(bounds());
}

void Node::setWidth(double width)
{
    // `bounds` ignores the node's own scale, so repeated calls do not add up: a natural width of
    // 50 set to 100 gives scaleX 2 each time. An empty node keeps its scale.
    if (const double natural = bounds().width(); natural > 0)
        scaleX = width / natural;
}

void Node::setHeight(double height)
{
    if (const double natural = bounds().height(); natural > 0)
        scaleY = height / natural;
}

void Node::paint(QPainter& painter) const
{
    if (!visible)
        return;
    // `paintWith` changes opacity, transform and composition mode without undoing it, so the next
    // sibling depends on this pair.
    painter.save();
    painter.setTransform(transform(), true);
    paintWith(painter, filters);
    painter.restore();
}

void Node::paintWith(QPainter& painter, const Filters& effects) const
{
    painter.setOpacity(painter.opacity() * alpha);
    if (effects.empty() && !tint && !mask && blend == Blend::Normal)
        return paintContent(painter);

    const QMargins margins = reach(effects);
    // Cropping to what can still show keeps the layer small when the node is mostly outside the
    // device.
    const QRect content = contentArea(painter.transform()) & relevantArea(painter, margins);
    if (content.isEmpty())
        return;
    // The margins give the filters room to draw in.
    const QRect area = content + margins;
    // The added translation puts the area's corner at the layer's (0, 0). The layer is rendered at
    // full opacity and faded once, when it is drawn below.
    QImage layer = renderLayer(painter.transform() * QTransform::fromTranslate(-area.x(), -area.y()), area.size());
    applyFilters(layer, effects);
    // The layer is in device pixels already.
    painter.resetTransform();
    if (blend == Blend::Multiply)
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(area.topLeft(), layer);
}

QRect Node::contentArea(const QTransform& toPixels) const
{
    return toPixels.mapRect(bounds()).toAlignedRect();
}

QImage Node::renderLayer(const QTransform& toLayer, QSize size) const
{
    QImage layer = makeBitmap(size);
    {
        SmoothPainter painter(layer, toLayer);
        paintContent(painter);
    }
    // Mask, then tint, then the caller's filters: a shadow follows the masked shape and keeps its
    // own colour.
    if (mask)
        keepCovered(layer, *mask, toLayer);
    if (tint)
        recolor(layer, *tint);
    return layer;
}

void draw(const Node& node, QImage& bitmap, const QTransform& matrix)
{
    if (bitmap.isNull())
        return;
    Filters filters = node.filters;
    // The hypotenuses are the lengths to which the matrix stretches one unit along x and along y,
    // whatever its rotation.
    if (dynamic_cast<const Container*>(&node))
        filters = scaled(filters, std::hypot(matrix.m11(), matrix.m12()), std::hypot(matrix.m21(), matrix.m22()));
    SmoothPainter painter(bitmap, matrix);
    // Skips `paint`, so the node's own `visible` is not consulted; that of its descendants is.
    node.paintWith(painter, filters);
}

QImage toBitmap(const Node& node, double scale)
{
    const QRectF bounds = node.bounds();
    QImage bitmap = makeBitmap({qCeil(bounds.width() * scale), qCeil(bounds.height() * scale)});
    // The translation acts first, so the top left of the bounds lands on pixel (0, 0): with x =
    // -10 and scale 2, -10 goes to 0 and 5 to 30.
    draw(node, bitmap, QTransform::fromScale(scale, scale).translate(-bounds.x(), -bounds.y()));
    return bitmap;
}

} // namespace vec
