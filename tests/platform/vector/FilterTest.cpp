/*
 * Draws a red square in the middle of a transparent bitmap, applies filters to it and inspects the
 * pixels that come out. The square keeps 60 pixels free on each side, so that glows and shadows
 * have room and drawnArea() can measure how far they really spread. That measured area is held
 * against the margins that reach() promises.
 */
#include "platform/vector/Filter.h"

#include "platform/vector/Bitmap.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace vec {
namespace {

const QRect SQUARE(60, 60, 40, 40);

QImage filteredSquare(const Filters& filters)
{
    QImage bitmap = makeBitmap({160, 160});
    QPainter(&bitmap).fillRect(SQUARE, Qt::red);
    applyFilters(bitmap, filters);
    return bitmap;
}

// Grows a rectangle by each pixel that is not fully blank. The empty starting rectangle adds
// nothing to the union, so a blank bitmap gives an empty area.
QRect drawnArea(const QImage& bitmap)
{
    QRect area;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) != 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(Filter, ReachHoldsEveryDrawnPixelWithLittleToSpare)
{
    const Filters cases[] = {
        {Filter::glow(0xFFFFFF, 1, 8, 25)},
        {Filter::glow(0xFFFFFF, 1, 12, 25, 3)},
        {Filter::dropShadow(5, 135, 0, 1, 6, 10, 2)},
        {Filter::dropShadow(2, 270, 0, 0.5, 0)},
        {Filter::blur(8, 0, 2)},
        {Filter::glow(0xFFFFFF, 1, 8, 25), Filter::dropShadow(2, 90, 0, 1, 0)},
    };
    for (const Filters& designed : cases) {
        for (const double scale : {1.0, 1.6875}) {
            // The filters are scaled, not the square, so the reach must also hold for fractional
            // blurs and distances.
            const Filters filters = scaled(designed, scale, scale);
            const QRect promised = SQUARE + reach(filters);
            const QRect drawn = drawnArea(filteredSquare(filters));
            EXPECT_TRUE(promised.contains(drawn)) << "case " << &designed - cases << " at " << scale;
            // The upper bound: the promise may exceed the drawn area by at most 5 pixels on a
            // side, or a reach that is far too large would pass.
            EXPECT_TRUE((drawn + QMargins(5, 5, 5, 5)).contains(promised)) << "case " << &designed - cases;
        }
    }
}

TEST(Filter, ShadowWithoutBlurIsACrispCopyBeneath)
{
    const QImage bitmap = filteredSquare({Filter::dropShadow(2, 90, 0x0000FF, 1, 0)});
    EXPECT_EQ(bitmap.pixel(80, 99), 0xFFFF0000);
    // The square ends at row 99, and a shadow moved down by 2 ends at row 101. Full opacity there
    // shows that no blur softened it.
    EXPECT_EQ(bitmap.pixel(60, 101), 0xFF0000FF);
    EXPECT_EQ(drawnArea(bitmap), SQUARE + QMargins(0, 0, 0, 2));
}

TEST(Filter, StrengthTurnsAGlowIntoASolidOutline)
{
    // Column 57 lies three pixels outside the left edge of the square, where a glow of strength 1
    // is still faint.
    EXPECT_LT(qAlpha(filteredSquare({Filter::glow(0x00FF00, 1, 8)}).pixel(57, 80)), 80);
    EXPECT_EQ(filteredSquare({Filter::glow(0x00FF00, 1, 8, 15)}).pixel(57, 80), 0xFF00FF00);
}

TEST(Filter, ScalingOneAxisTurnsTheShadow)
{
    const Filter shadow = Filter::dropShadow(4, 45, 0, 1, 10).scaled(2, 1);
    // A distance of 4 at 45 degrees is (2.83, 2.83). Doubling x gives (5.66, 2.83), which is 6.325
    // long at an angle of 26.565 degrees.
    EXPECT_NEAR(shadow.angle, 26.565, 0.001);
    EXPECT_NEAR(shadow.distance, 6.325, 0.001);
    EXPECT_EQ(QSizeF(shadow.blurX, shadow.blurY), QSizeF(20, 10));
}

} // namespace
} // namespace vec
