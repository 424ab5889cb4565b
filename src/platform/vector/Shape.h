#pragma once

#include "platform/vector/Node.h"

#include <QBrush>
#include <QPainterPath>

namespace vec {

/// Filled outlines made by code. A brush is a colour, a gradient, or a bitmap that repeats from the origin.
class Shape : public Node {
public:
    void fill(const QPainterPath& outline, const QBrush& brush);
    void fillRect(const QRectF& rect, const QBrush& brush);
    void fillRoundedRect(const QRectF& rect, double radius, const QBrush& brush);

    [[nodiscard]] QRectF bounds() const override;

protected:
    void paintContent(QPainter& painter) const override;

private:
    struct Fill {
        QPainterPath outline;
        QBrush brush;
    };

    std::vector<Fill> fills_;
};

} // namespace vec
