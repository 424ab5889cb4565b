/*
 * Fills its bounds with one colour; the alpha is kept by the object and not passed in paint().
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace display {

Quad::Quad(double width, double height, Rgb color, double alpha)
    : size_(width, height)
    , color_(color)
{
    setAlpha(alpha);
}

void Quad::paint(const Painter& painter)
{
    painter.fill(localBounds(), color_);
}

} // namespace display
