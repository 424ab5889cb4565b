/*
 * Turns vector nodes and display objects into bitmaps, and works out how filters follow a change
 * of scale. drawArea and rasterize size their bitmap through makeBitmapCovering, then shift the
 * art so that the wanted corner falls on the first pixel. scaleNestedFilters and rasterize change
 * the nodes they are given.
 */
#include "game/utils/BitmapUtils.h"

#include "platform/display/Rendering.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Container.h"

#include <QPainter>
#include <QtMath>

namespace brivio {

namespace {

QImage makeBitmapCovering(QSizeF size)
{
    // Arithmetic noise must not cost a whole row of pixels.
    constexpr double noise = 1e-6;
    // A width of 10.0000001 gives 10 pixels, 10.2 gives 11, and an empty size still gives one.
    return vec::makeBitmap({std::max(1, qCeil(size.width() - noise)), std::max(1, qCeil(size.height() - noise))});
}

} // namespace

vec::Filters scaleFilters(const vec::Filters& filters, double scaleX, double scaleY)
{
    return vec::scaled(filters, scaleX, scaleY);
}

void scaleNestedFilters(vec::Node& node, double scaleX, double scaleY)
{
    const auto* container = dynamic_cast<vec::Container*>(&node);
    if (!container) {
        node.filters = scaleFilters(node.filters, scaleX, scaleY);
        return;
    }
    for (const vec::NodePtr& child : container->children()) {
        // Dividing by the child's scale cancels it: 2 asked at a child scaled 0.5 becomes 4
        // inside. A zero scale cannot be divided out, so that child is skipped.
        if (child->scaleX != 0 && child->scaleY != 0)
            scaleNestedFilters(*child, scaleX / child->scaleX, scaleY / child->scaleY);
    }
}

display::Insets getFiltersMargin(const vec::Filters& filters, double scale)
{
    const QMargins reach = vec::reach(filters);
    return display::Insets(reach.top(), reach.right(), reach.bottom(), reach.left()) * scale;
}

QRectF getBoundsWithFilters(const vec::Node& node, double scale)
{
    const QRectF bounds = node.bounds();
    return getFiltersMargin(node.filters, scale).grow({bounds.topLeft() * scale, bounds.size() * scale});
}

QImage drawArea(const vec::Node& node, double scale, const QRectF& area)
{
    QImage bitmap = makeBitmapCovering(area.size());
    vec::draw(node, bitmap, {scale, 0, 0, scale, -area.left(), -area.top()});
    return bitmap;
}

QImage drawToBitmapData(display::Object& object)
{
    const QImage drawn = display::renderToImage(object);
    QImage bitmap = vec::makeBitmap(drawn.size(), Qt::white);
    QPainter(&bitmap).drawImage(0, 0, drawn);
    return bitmap;
}

std::shared_ptr<vec::BitmapNode> rasterize(vec::Node& node, std::optional<QRectF> area)
{
    // The area is in the node's own unscaled coordinates; mapRect keeps the size positive under a
    // mirroring scale.
    const QRectF scaled = QTransform::fromScale(node.scaleX, node.scaleY).mapRect(area.value_or(node.bounds()));
    QImage bitmap = makeBitmapCovering(scaled.size());
    vec::draw(node, bitmap, {node.scaleX, 0, 0, node.scaleY, -scaled.left(), -scaled.top()});

    auto picture = std::make_shared<vec::BitmapNode>(std::move(bitmap));
    // With the node at x 100, scale 2 and a left bound of -10, the picture lands at 80.
    picture->setPosition(QPointF(node.x, node.y) + scaled.topLeft());
    // Without a parent the picture is only returned and the node stays visible.
    if (vec::Container* parent = node.parent()) {
        parent->addChildAt(picture, parent->indexOf(node));
        node.visible = false;
    }
    return picture;
}

} // namespace brivio
