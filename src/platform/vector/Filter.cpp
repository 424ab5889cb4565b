/*
 * Computes glows, shadows and blurs on premultiplied pixels, and how far they draw beyond their
 * input. Pixels go channel by channel into a Plane, are blurred there as floats and are written
 * back. The margins from `extent` and `reach` must cover what the pixel code draws, so both sides
 * take the pass count from `passes` and the shift from `offset`. A change to the spread in one
 * place has to be made in the other.
 */
#include "platform/vector/Filter.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/Plane.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vec {

namespace {

constexpr int ALPHA_SHIFT = 24;

/// Keeps rounding noise, such as the cosine of 90 degrees, from costing a whole pixel.
int roundUp(double length)
{
    return static_cast<int>(std::ceil(length - 1e-6));
}

int passes(const Filter& filter)
{
    // A quality outside 1 to 3 is accepted and clamped here, for drawing and margins alike.
    return std::clamp(filter.quality, 1, 3);
}

Plane blurredChannel(const QImage& bitmap, int shift, const Filter& filter)
{
    Plane plane(bitmap, shift);
    plane.blur(filter.blurX, filter.blurY, passes(filter));
    return plane;
}

/// Multiplies the four channels by `factor` / 255, two channels at a time.
QRgb faded(QRgb pixel, uint factor)
{
    const auto pair = [factor](uint channels) {
        // Rounded division by 255 without a divide: 255 * 255 + 128 = 65153, plus its own high
        // byte 254 is 65407, and the high byte of that is 255. Each product fits its 16 bits, so
        // the two channels do not mix.
        const uint product = channels * factor + 0x00800080;
        return ((product + ((product >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return pair(pixel & 0x00FF00FF) | pair((pixel >> 8) & 0x00FF00FF) << 8;
}

void blurBitmap(QImage& bitmap, const Filter& filter)
{
    QImage result = makeBitmap(bitmap.size());
    // Colours are premultiplied, so all four channels can be blurred alike. The OR below relies on
    // the new bitmap starting at zero.
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        const Plane plane = blurredChannel(bitmap, shift, filter);
        for (int y = 0; y < result.height(); ++y) {
            auto* pixels = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x)
                pixels[x] |= static_cast<uint>(std::clamp(plane.row(y)[x] + 0.5F, 0.0F, 255.0F)) << shift;
        }
    }
    bitmap = result;
}

void drawShadowBeneath(QImage& bitmap, const Filter& filter)
{
    // The silhouette is copied out before any pixel changes, so the loop can write into the same
    // bitmap. A glow has no distance, and its shadow stays centred.
    Plane shadow = blurredChannel(bitmap, ALPHA_SHIFT, filter);
    shadow.shift(filter.offset());
    const auto strength = static_cast<float>(filter.strength);
    const auto alpha = static_cast<float>(std::clamp(filter.alpha, 0.0, 1.0));
    // Full alpha makes `faded` return a premultiplied pixel whose alpha is the level itself.
    const QRgb color = filter.color | 0xFF000000;
    const int width = bitmap.width();
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        const float* coverage = shadow.row(y);
        for (int x = 0; x < width; ++x) {
            // The shadow fills just what the picture leaves open: over a pixel of alpha 155 a full
            // shadow adds 100, which makes 255. The sum therefore cannot overflow into the next
            // channel.
            const float uncovered = static_cast<float>(255 - qAlpha(pixels[x])) * (1.0F / 255);
            const float level = std::clamp(coverage[x] * strength, 0.0F, 255.0F) * alpha * uncovered;
            // The level is never negative, so adding a half rounds it.
            pixels[x] += faded(color, static_cast<uint>(level + 0.5F)); // NOLINT(bugprone-incorrect-roundings)
        }
    }
}

} // namespace

Filter Filter::glow(QRgb color, double alpha, double blur, double strength, int quality)
{
    return {Kind::Glow, color, alpha, blur, blur, strength, quality};
}

Filter Filter::dropShadow(double distance, double angle, QRgb color, double alpha, double blur, double strength,
                          int quality)
{
    return {Kind::DropShadow, color, alpha, blur, blur, strength, quality, distance, angle};
}

Filter Filter::blur(double blurX, double blurY, int quality)
{
    return {.kind = Kind::Blur, .blurX = blurX, .blurY = blurY, .quality = quality};
}

QPointF Filter::offset() const
{
    const double radians = qDegreesToRadians(angle);
    return QPointF(std::cos(radians), std::sin(radians)) * distance;
}

Filter Filter::scaled(double scaleX, double scaleY) const
{
    Filter result = *this;
    result.blurX *= std::abs(scaleX);
    result.blurY *= std::abs(scaleY);
    // The offset is scaled as a vector, so a mirroring scale turns it: distance 4 at angle 0 with
    // scaleX -1 becomes distance 4 at 180. Without a distance the angle is kept as it is.
    if (distance != 0) {
        const QPointF moved(offset().x() * scaleX, offset().y() * scaleY);
        result.distance = std::hypot(moved.x(), moved.y());
        result.angle = qRadiansToDegrees(std::atan2(moved.y(), moved.x()));
    }
    return result;
}

QRect Filter::extent(const QRect& source) const
{
    const double spreadX = blurX * passes(*this) / 2;
    const double spreadY = blurY * passes(*this) / 2;
    // Never negative, since the source stays in the result. With blurX 4, quality 2 and an offset
    // of 3 to the right, the spread is 4, the left margin 1 and the right margin 7.
    const auto margin = [](double length) { return std::max(0, roundUp(length)); };
    const QPointF moved = offset();
    return source
        + QMargins(margin(spreadX - moved.x()), margin(spreadY - moved.y()), margin(spreadX + moved.x()),
                   margin(spreadY + moved.y()));
}

Filters scaled(Filters filters, double scaleX, double scaleY)
{
    for (Filter& filter : filters)
        filter = filter.scaled(scaleX, scaleY);
    return filters;
}

QMargins reach(const Filters& filters)
{
    // Growth does not depend on the size of the source, so one pixel at the origin can stand for
    // it. Its right and bottom are 0 in QRect's inclusive coordinates, so the grown edges are the
    // margins themselves.
    QRect area(0, 0, 1, 1);
    for (const Filter& filter : filters)
        area = filter.extent(area);
    return {-area.left(), -area.top(), area.right(), area.bottom()};
}

void applyFilters(QImage& bitmap, const Filters& filters)
{
    if (bitmap.isNull())
        return;
    // The pixel loops read each scan line as 32-bit QRgb values, so the format has to be settled
    // first.
    bitmap.convertTo(BITMAP_FORMAT);
    for (const Filter& filter : filters) {
        if (filter.kind == Filter::Kind::Blur)
            blurBitmap(bitmap, filter);
        else
            drawShadowBeneath(bitmap, filter);
    }
}

} // namespace vec
