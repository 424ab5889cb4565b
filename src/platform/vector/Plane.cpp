/*
 * Holds one colour channel as floats and blurs or shifts it with fractional sizes. Each step reads
 * `values_`, writes `scratch_` and swaps the two, so no step reads its own output. Horizontal work
 * is done between two transpositions, and whatever lies outside the plane counts as zero.
 */
#include "platform/vector/Plane.h"

#include <algorithm>
#include <cmath>

// Everything works down the columns, a whole row at a time, which the compiler turns into vector instructions.
// The other direction is the same work on the transposed plane.

namespace vec {

Plane::Plane(const QImage& bitmap, int shift)
    : width_(bitmap.width())
    , height_(bitmap.height())
    , values_(static_cast<size_t>(width_) * height_)
    , scratch_(values_.size())
    , zeros_(std::max(width_, height_))
{
    float* value = values_.data();
    for (int y = 0; y < height_; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = 0; x < width_; ++x)
            *value++ = static_cast<float>(static_cast<int>(pixels[x] >> shift & 0xFF));
    }
}

void Plane::blur(double sizeX, double sizeY, int passes)
{
    // A box of one pixel or less changes nothing and is skipped.
    for (int pass = 0; pass < passes && sizeY > 1; ++pass)
        blurColumns(sizeY);
    if (sizeX <= 1)
        return;
    // One pair of transpositions serves all the passes.
    transpose();
    for (int pass = 0; pass < passes; ++pass)
        blurColumns(sizeX);
    transpose();
}

void Plane::shift(QPointF offset)
{
    // Spares a pass for rounding noise, such as the cosine of 90 degrees times the distance.
    constexpr double NEGLIGIBLE = 1e-3;
    if (std::abs(offset.y()) > NEGLIGIBLE)
        shiftColumns(offset.y());
    if (std::abs(offset.x()) > NEGLIGIBLE) {
        transpose();
        shiftColumns(offset.x());
        transpose();
    }
}

void Plane::blurColumns(double size)
{
    // The box is `radius` whole rows to each side plus a fraction of one more: size 4 gives reach
    // 1.5, radius 1 and edge weight 0.5, so 0.5 + 3 + 0.5 = 4 rows share a weight of 1/4. Beyond
    // the plane's height there are just zeros, so the reach is capped while the share still
    // follows the full size.
    const double reach = std::min<double>((size - 1) / 2, height_);
    const int radius = static_cast<int>(reach);
    const auto edgeWeight = static_cast<float>(reach - radius);
    const auto share = static_cast<float>(1 / size);

    // A running sum per column makes the cost independent of the blur size. It starts as the
    // window of row 0, whose rows above the plane are zero.
    std::vector<float> sums(width_);
    for (int y = 0; y <= radius; ++y)
        std::transform(sums.begin(), sums.end(), rowOrZeros(y), sums.begin(), std::plus());
    for (int y = 0; y < height_; ++y) {
        const float* above = rowOrZeros(y - radius - 1);
        const float* first = rowOrZeros(y - radius);
        const float* below = rowOrZeros(y + radius + 1);
        float* __restrict sum = sums.data();
        float* __restrict result = scratchRow(y);
        for (int x = 0; x < width_; ++x) {
            // The result comes first: the next line moves the window on to row y + 1 by adding the
            // row that enters and dropping the one that leaves.
            result[x] = (sum[x] + (above[x] + below[x]) * edgeWeight) * share;
            sum[x] += below[x] - first[x];
        }
    }
    values_.swap(scratch_);
}

void Plane::shiftColumns(double distance)
{
    // Floor, not truncation, keeps the fraction from 0 up to 1 for negative distances too: -0.25
    // gives whole -1 and fraction 0.75, so row y takes a quarter of row y + 1 and three quarters
    // of its own.
    const int whole = static_cast<int>(std::floor(distance));
    const auto fraction = static_cast<float>(distance - whole);
    for (int y = 0; y < height_; ++y) {
        const float* nearer = rowOrZeros(y - whole);
        const float* farther = rowOrZeros(y - whole - 1);
        float* __restrict result = scratchRow(y);
        for (int x = 0; x < width_; ++x)
            result[x] = nearer[x] + (farther[x] - nearer[x]) * fraction;
    }
    values_.swap(scratch_);
}

void Plane::transpose()
{
    // Working in bands keeps the reads to a few source rows at a time, which suits the cache
    // better than walking down whole columns.
    constexpr int BAND = 16;
    for (int top = 0; top < height_; top += BAND) {
        const int bottom = std::min(top + BAND, height_);
        for (int x = 0; x < width_; ++x) {
            // Source column x becomes row x of the result, `height_` values long; the sides are
            // therefore swapped after the copying.
            float* column = scratch_.data() + static_cast<size_t>(x) * height_;
            for (int y = top; y < bottom; ++y)
                column[y] = row(y)[x];
        }
    }
    values_.swap(scratch_);
    std::swap(width_, height_);
}

const float* Plane::rowOrZeros(int y) const
{
    // Lets the callers run past the top and bottom without a test for each pixel.
    return y >= 0 && y < height_ ? row(y) : zeros_.data();
}

} // namespace vec
