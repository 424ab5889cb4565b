/*
 * Draws a texture as a grid of three by three cells. The grid gives four cuts along each axis in
 * the texture, targetCuts() finds the matching four in the box, and each cell is drawn from one to
 * the other. A three-part image is the same grid with two of its rows or columns empty.
 */
#include "platform/display/SlicedImage.h"

#include <array>

namespace display {

namespace {

using Cuts = std::array<double, 4>;

Cuts sourceCuts(double first, double second, double length)
{
    // Slice lines beyond the texture are pulled back to its edge.
    return {0, std::min(first, length), std::min(second, length), length};
}

Cuts targetCuts(const Cuts& source, double start, double end, double capScale)
{
    const double head = source[1];
    const double tail = source[3] - source[2];
    // With ends of 10 and 10 and a cap scale of 1, a box 100 wide is cut at 0, 10, 90 and 100. One
    // 15 wide shrinks the ends by 15 / 20, to 7.5 each, and leaves no middle. Without ends the
    // scale is 0, which avoids dividing by zero, and the middle takes everything.
    const double scale = head + tail > 0 ? std::min(capScale, (end - start) / (head + tail)) : 0;
    return {start, start + head * scale, end - tail * scale, end};
}

QRectF cell(const Cuts& columns, const Cuts& rows, int column, int row)
{
    return {QPointF(columns[column], rows[row]), QPointF(columns[column + 1], rows[row + 1])};
}

Scale9Textures asGrid(const Scale3Textures& slices)
{
    // A centre as high as the texture leaves the outer rows without height, and the painter skips
    // empty boxes.
    if (slices.direction == Direction::Horizontal)
        return {slices.texture, {slices.firstRegion, 0, slices.secondRegion, slices.texture->height()}};
    return {slices.texture, {0, slices.firstRegion, slices.texture->width(), slices.secondRegion}};
}

} // namespace

Scale9Image::Scale9Image(const Scale9Textures& textures, const Insets& margins)
    : StretchedImage(textures.texture, margins)
    , grid_(textures.grid)
{
}

void Scale9Image::paint(const Painter& painter)
{
    if (!texture() || localBounds().isEmpty())
        return;
    const QRectF box = margins().grow(localBounds());
    const Cuts partColumns = sourceCuts(grid_.left(), grid_.right(), texture()->width());
    const Cuts partRows = sourceCuts(grid_.top(), grid_.bottom(), texture()->height());
    const Cuts columns = targetCuts(partColumns, box.left(), box.right(), capScale());
    const Cuts rows = targetCuts(partRows, box.top(), box.bottom(), capScale());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawPart(*texture(), cell(partColumns, partRows, column, row), cell(columns, rows, column, row),
                             brush());
    }
}

Scale3Image::Scale3Image(const Scale3Textures& textures, const Insets& margins)
    : Scale9Image(asGrid(textures), margins)
    , direction_(textures.direction)
{
}

double Scale3Image::capScale() const
{
    const QRectF box = margins().grow(localBounds());
    // The ends grow with the thickness: a texture 20 high drawn 40 high doubles them, so an end 10
    // wide becomes 20 wide.
    return direction_ == Direction::Horizontal ? box.height() / texture()->height() : box.width() / texture()->width();
}

} // namespace display
