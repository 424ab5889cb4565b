#pragma once

#include "platform/display/Texture.h"

#include <QTransform>

namespace display {

class Batcher;
class Damage;
class Object;

struct Brush {
    Rgb tint = WHITE;
    Smoothing smoothing = Smoothing::Bilinear;
};

/// Draws in the coordinates of one object, at its alpha and inside its clip. It is a value: children get their own.
class Painter {
public:
    /// With `damage`, it tells that where it draws each object, as one draws a window's frame.
    Painter(Batcher& batcher, const QTransform& toPixels, const QRect& clip, Damage* damage = nullptr);

    /// Draws an object placed in this painter's coordinates.
    void paint(Object& object) const;
    [[nodiscard]] Painter clipped(const QRectF& box) const;
    [[nodiscard]] bool shows(const QRectF& box) const;

    void fill(const QRectF& box, Rgb color, double alpha = 1) const;
    void draw(const Texture& texture, const QRectF& box, const Brush& brush = {}) const;
    /// The part is measured from the corner of the texture's region.
    void drawPart(const Texture& texture, const QRectF& part, const QRectF& box, const Brush& brush = {}) const;

private:
    struct Source {
        TexturePage& page;
        QRectF texels;
        Rgb tint = WHITE;
        bool trilinear = false;
        bool masks = false;
    };

    void paintMasked(Object& object, Object& mask) const;
    void addQuad(const Source& source, const QRectF& box, double alpha) const;

    Batcher* batcher_;
    Damage* damage_;
    QTransform toPixels_;
    QRect clip_;
    double alpha_ = 1;
};

} // namespace display
