/*
 * Builds small trees of containers and boxes and checks their bounds and the pixels they draw. The
 * boxes are a few pixels wide, so each expected number can be worked out by hand from the
 * transforms, filters, masks and blending involved.
 */
#include "platform/vector/Bitmap.h"
#include "platform/vector/Container.h"
#include "platform/vector/Shape.h"

#include <gtest/gtest.h>

namespace vec {
namespace {

std::shared_ptr<Shape> box(const QRectF& rect, const QColor& color)
{
    auto shape = std::make_shared<Shape>();
    shape->fillRect(rect, color);
    return shape;
}

TEST(Node, BoundsCountTransformsAndInvisibleShapesButNotFilters)
{
    Container group;
    const auto turned = box({0, 0, 10, 20}, Qt::red);
    // A quarter turn about the origin puts the 10 by 20 box at x -20 to 0 and y 0 to 10. With the
    // transparent box ending at 31, the bounds are 51 by 31; the glow would have widened them.
    turned->rotation = 90;
    turned->filters = {Filter::glow(0, 1, 30)};
    group.addChild(turned);
    group.addChild(box({30, 30, 1, 1}, Qt::transparent));
    EXPECT_EQ(group.bounds(), QRectF(-20, 0, 51, 31));
}

TEST(Node, OnlyTheFiltersOfTheTopContainerFollowTheMatrix)
{
    const Filters shadow{Filter::dropShadow(4, 0, 0x0000FF, 1, 0)};
    // Counts the drawn pixels of row 10 from the left up to the first blank one, which is where
    // the shadow ends.
    const auto shadowEnd = [](const Node& node) {
        QImage bitmap = makeBitmap({40, 20});
        draw(node, bitmap, QTransform::fromScale(2, 2));
        int x = 0;
        while (bitmap.pixel(x, 10) != 0)
            ++x;
        return x;
    };
    Container group;
    group.addChild(box({0, 0, 10, 10}, Qt::red));
    group.filters = shadow;
    // The box covers 20 pixels after doubling. The shadow distance of 4 doubles too when the
    // filter sits on the drawn container, giving 28.
    EXPECT_EQ(shadowEnd(group), 28);
    // Now the child carries the shadow and the container has none: its distance stays 4 pixels,
    // giving 24.
    std::swap(group.filters, group.children().front()->filters);
    EXPECT_EQ(shadowEnd(group), 24);
}

TEST(Node, MaskTintAndMultiply)
{
    Container group;
    group.addChild(box({0, 0, 4, 1}, QColor(200, 200, 200)));
    const auto overlay = box({0, 0, 4, 1}, Qt::blue);
    overlay->mask = box({0, 0, 2, 1}, Qt::black);
    overlay->tint = Qt::red;
    overlay->blend = Blend::Multiply;
    group.addChild(overlay);
    const QImage bitmap = toBitmap(group);
    // The tint turns blue into red, and red multiplied with grey 200 leaves (200, 0, 0). The mask
    // ends after two pixels, so the next one stays grey.
    EXPECT_EQ(bitmap.pixel(1, 0), qRgb(200, 0, 0));
    EXPECT_EQ(bitmap.pixel(2, 0), qRgb(200, 200, 200));
}

} // namespace
} // namespace vec
