#pragma once

#include <QImage>
#include <QMargins>
#include <QPointF>
#include <QRect>

#include <vector>

namespace vec {

/// An effect on drawn pixels. Lengths are pixels of the picture that the filter is applied to.
struct Filter {
    enum class Kind { Glow, DropShadow, Blur };

    Kind kind = Kind::Glow;
    QRgb color = 0x000000;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    /// The number of blur passes, 1 to 3.
    int quality = 1;
    double distance = 0;
    /// Degrees: 0 points right, 90 down.
    double angle = 0;

    [[nodiscard]] static Filter glow(QRgb color, double alpha, double blur, double strength = 1, int quality = 1);
    [[nodiscard]] static Filter dropShadow(double distance, double angle, QRgb color, double alpha, double blur,
                                           double strength = 1, int quality = 1);
    [[nodiscard]] static Filter blur(double blurX, double blurY, int quality = 1);

    [[nodiscard]] QPointF offset() const;
    [[nodiscard]] Filter scaled(double scaleX, double scaleY) const;

    /// The area that the output covers for an input covering `source`: the source itself, and the source moved by
    /// the offset and grown by half the blur for each pass. Margins, canvas sizes and drawing all follow this rule.
    [[nodiscard]] QRect extent(const QRect& source) const;

    bool operator==(const Filter&) const = default;
};

/// Applied in order, each to the result of the one before.
using Filters = std::vector<Filter>;

[[nodiscard]] Filters scaled(Filters filters, double scaleX, double scaleY);

/// How far the filters draw beyond each side of their input.
[[nodiscard]] QMargins reach(const Filters& filters);

/// Filters a premultiplied ARGB bitmap in place. The caller leaves `reach(filters)` free around the picture.
void applyFilters(QImage& bitmap, const Filters& filters);

} // namespace vec
