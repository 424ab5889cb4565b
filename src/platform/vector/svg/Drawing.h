#pragma once

#include "platform/vector/Node.h"
#include "platform/vector/svg/Element.h"

#include <span>

class QSvgRenderer;

namespace vec::svg {

/// A run of plain SVG shapes, drawn by Qt's renderer.
class Drawing : public Node {
public:
    /// `inherited` holds the presentation attributes of the enclosing groups.
    Drawing(std::span<const Element> shapes, const Attributes& inherited);
    ~Drawing() override;

    [[nodiscard]] QRectF bounds() const override;

protected:
    void paintContent(QPainter& painter) const override;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    mutable std::optional<QRectF> bounds_;
};

} // namespace vec::svg
