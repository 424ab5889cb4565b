#pragma once

#include "platform/display/Object.h"

namespace display {

/// A rectangle of one colour. It takes touches even when it is fully transparent.
class Quad : public Object {
public:
    Quad(double width, double height, Rgb color = WHITE, double alpha = 1);

    [[nodiscard]] Rgb color() const { return color_; }
    void setColor(Rgb color) { change(color_, color); }

    /// Resizing a quad leaves its scale alone.
    void setWidth(double width) override { change(size_.rwidth(), width); }
    void setHeight(double height) override { change(size_.rheight(), height); }

    [[nodiscard]] QRectF localBounds() const override { return {{}, size_}; }
    void paint(const Painter& painter) override;

private:
    QSizeF size_;
    Rgb color_;
};

} // namespace display
