#pragma once

#include "platform/vector/Node.h"

#include <QBrush>
#include <QPainterPath>

namespace vec {

/// One line of lettering in a vector picture. Its origin lies on the baseline.
class Caption : public Node {
public:
    enum class Anchor { Start, Middle, End };

    struct Style {
        QString family;
        double size = 16;
        Anchor anchor = Anchor::Start;
        QBrush fill = Qt::black;
        /// Drawn beneath the fill, so half of its width shows.
        QBrush outline;
        double outlineWidth = 0;
        /// A wider text is squeezed to this width. 0 is no limit.
        double maxWidth = 0;
    };

    Caption(const QString& text, Style style);
    /// With outlines made beforehand, in the same fonts: no font is read until the text changes.
    Caption(const QString& text, Style style, QPainterPath glyphs);

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] const Style& style() const { return style_; }
    /// The letters' outlines, placed and sized.
    [[nodiscard]] const QPainterPath& glyphs() const { return glyphs_; }
    void setText(const QString& text);
    void setColor(const QColor& color) { style_.fill = color; }

    [[nodiscard]] QRectF bounds() const override;

protected:
    void paintContent(QPainter& painter) const override;

private:
    QString text_;
    Style style_;
    QPainterPath glyphs_;
};

} // namespace vec
