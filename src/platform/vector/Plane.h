#pragma once

#include <QImage>
#include <QPointF>

#include <vector>

namespace vec {

/// One channel of a bitmap as real numbers from 0 to 255: what the filters compute on. Outside it, all is 0.
class Plane {
public:
    /// Takes the channel whose lowest bit is bit `shift` of an ARGB pixel.
    Plane(const QImage& bitmap, int shift);

    /// A box blur of the given, possibly fractional, size. Its cost does not depend on the size.
    void blur(double sizeX, double sizeY, int passes);
    void shift(QPointF offset);

    [[nodiscard]] const float* row(int y) const { return values_.data() + static_cast<size_t>(y) * width_; }

private:
    void blurColumns(double size);
    void shiftColumns(double distance);
    void transpose();
    [[nodiscard]] const float* rowOrZeros(int y) const;
    [[nodiscard]] float* scratchRow(int y) { return scratch_.data() + static_cast<size_t>(y) * width_; }

    int width_;
    int height_;
    std::vector<float> values_;
    std::vector<float> scratch_;
    std::vector<float> zeros_;
};

} // namespace vec
