#pragma once

#include "platform/display/Texture.h"
#include "platform/ui/Control.h"
#include "platform/vector/TextBlock.h"

namespace ui {

using vec::TextAlign;
using vec::TextFormat;

/// A text, drawn once into a texture. One that does not wrap and is wider than the label is narrowed to fit, never cut.
/// One that wraps does so at the label's width, its maximum width, or the width that its layout has for it.
class Label : public Control {
public:
    explicit Label(QString text = {}, TextFormat format = {});

    [[nodiscard]] const QString& text() const { return text_; }
    void setText(QString text);
    /// As it reads on screen, without markup.
    [[nodiscard]] QString plainText() const;

    /// A style that sets a format replaces one that was set before the label was initialised.
    [[nodiscard]] const TextFormat& textFormat() const { return format_; }
    void setTextFormat(TextFormat format);

    void setWordWrap(bool wrap) { update(wordWrap_, wrap); }

    /// As of the last draw: the size of the text before any narrowing, and the narrowing, 1 for none.
    [[nodiscard]] QSizeF textSize() const { return block_ ? block_->size() : QSizeF(0, 0); }
    [[nodiscard]] double squeeze() const;

    void offerWidth(double width) override;
    void paint(const display::Painter& painter) override;

protected:
    void arrange() override;
    void applyStyle() override;
    void onDispose() override;

private:
    [[nodiscard]] std::optional<double> wrapWidth() const;

    QString text_;
    TextFormat format_;
    bool wordWrap_ = false;
    double offeredWidth_ = UNLIMITED;

    std::optional<vec::TextBlock> block_;
    std::optional<double> blockWrapWidth_;
    bool blockIsStale_ = true;

    display::TexturePtr texture_;
    QPointF textureOffset_;
    double textureSqueeze_ = 1;
};

} // namespace ui
