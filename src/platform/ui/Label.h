#pragma once

#include "platform/display/Texture.h"
#include "platform/ui/Control.h"
#include "platform/vector/TextBlock.h"

namespace ui {

using vec::TextAlign;
using vec::TextFormat;

/// A text, drawn once into a texture. One that does not wrap and is wider than the label is narrowed to fit, and cut
/// only past the least squeeze it is given. One that wraps does so at the label's width, its maximum width, or the
/// width that its layout has for it.
/// Plain text shows as written whatever the format; markup is read as such where the format asks for it.
class Label : public Control {
public:
    explicit Label(QString text = {}, TextFormat format = {});
    Label(vec::Markup markup, TextFormat format);

    /// The plain text, or the markup's source.
    [[nodiscard]] const QString& text() const { return vec::sourceOf(content_); }
    [[nodiscard]] const vec::Text& content() const { return content_; }
    [[nodiscard]] bool isMarkup() const { return std::holds_alternative<vec::Markup>(content_); }
    void setText(QString text) { setContent(std::move(text)); }
    void setMarkup(vec::Markup markup) { setContent(std::move(markup)); }
    void setContent(vec::Text content);
    /// As it reads on screen, without markup.
    [[nodiscard]] QString plainText() const;

    /// A style that sets a format replaces one that was set before the label was initialised.
    [[nodiscard]] const TextFormat& textFormat() const { return format_; }
    void setTextFormat(TextFormat format);

    void setWordWrap(bool wrap) { update(wordWrap_, wrap); }
    /// How far a plain text that does not wrap may be narrowed; one that would need more is narrowed that far and cut
    /// short with an ellipsis. 0, the default, narrows it as far as it takes.
    void setLeastSqueeze(double squeeze) { update(leastSqueeze_, squeeze); }

    /// As of the last draw: the size of the text shown before any narrowing, and the narrowing, 1 for none.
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
    /// Past the least squeeze, shows the text cut short; back in full once there is room.
    void cutToWidth();

    vec::Text content_;
    TextFormat format_;
    bool wordWrap_ = false;
    double leastSqueeze_ = 0;
    double offeredWidth_ = UNLIMITED;

    std::optional<vec::TextBlock> block_;
    std::optional<double> blockWrapWidth_;
    QSizeF fullSize_;
    /// The room that the text shown was cut for; none while it shows in full.
    std::optional<double> cutFor_;
    bool blockIsStale_ = true;

    display::TexturePtr texture_;
    QPointF textureOffset_;
    double textureSqueeze_ = 1;
};

} // namespace ui
