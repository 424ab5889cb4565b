#pragma once

#include "platform/vector/Node.h"
#include "platform/vector/Recording.h"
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
    /// The shapes as outlines, pens and brushes, which draw without the renderer.
    [[nodiscard]] Recording record() const;

protected:
    void paintContent(QPainter& painter) const override;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    mutable std::optional<QRectF> bounds_;
};

} // namespace vec::svg
