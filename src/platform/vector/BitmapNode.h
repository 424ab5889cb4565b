#pragma once

#include "platform/vector/Node.h"

namespace vec {

/// A bitmap in a vector picture, one unit to the pixel.
class BitmapNode : public Node {
public:
    explicit BitmapNode(QImage bitmap);

    [[nodiscard]] const QImage& bitmap() const { return bitmap_; }
    [[nodiscard]] QRectF bounds() const override { return bitmap_.rect(); }

protected:
    void paintContent(QPainter& painter) const override;

private:
    QImage bitmap_;
};

} // namespace vec
