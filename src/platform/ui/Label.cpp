#include "platform/ui/Label.h"

#include "platform/display/Painter.h"
#include "platform/ui/StyleProvider.h"
#include "platform/vector/TextMarkup.h"

namespace ui {

Label::Label(QString text, TextFormat format)
    : content_(std::move(text))
    , format_(std::move(format))
{
    setQuickHitAreaEnabled(true);
}

Label::Label(vec::Markup markup, TextFormat format)
    : Label(QString(), std::move(format))
{
    content_ = std::move(markup);
}

void Label::setContent(vec::Text content)
{
    blockIsStale_ |= update(content_, std::move(content));
}

QString Label::plainText() const
{
    return vec::plainText(content_, format_);
}

void Label::setTextFormat(TextFormat format)
{
    blockIsStale_ |= update(format_, std::move(format));
}

double Label::squeeze() const
{
    // Text is measured in whole pixels, so it may well be a fraction wider than what it was wrapped at.
    return textSize().width() >= width() + 1 ? width() / textSize().width() : 1;
}

void Label::offerWidth(double width)
{
    if (std::exchange(offeredWidth_, width) != width && wordWrap_)
        invalidate();
}

std::optional<double> Label::wrapWidth() const
{
    const double width = room().width.resolve(offeredWidth_);
    return wordWrap_ && width < UNLIMITED ? std::optional(width) : std::nullopt;
}

void Label::arrange()
{
    if (std::exchange(blockIsStale_, false) || blockWrapWidth_ != wrapWidth()) {
        blockWrapWidth_ = wrapWidth();
        block_.emplace(content_, format_, blockWrapWidth_);
        texture_.reset();
    }
    setMeasuredSize(std::min(textSize().width(), blockWrapWidth_.value_or(UNLIMITED)), textSize().height());
}

void Label::paint(const display::Painter& painter)
{
    Control::paint(painter);
    const QRectF text({}, QSizeF(textSize().width() * squeeze(), textSize().height()));
    const QPointF corner((width() - text.width()) * vec::leftShare(format_.align), 0);
    if (text.isEmpty() || !painter.shows(Insets(format_.size).grow(text.translated(corner))))
        return;

    if (!texture_ || textureSqueeze_ != squeeze()) {
        textureSqueeze_ = squeeze();
        const auto picture = block_->render(textureSqueeze_);
        texture_ = display::Texture::fromImage(picture.image);
        textureOffset_ = picture.offset;
    }
    painter.draw(*texture_, {corner + textureOffset_, texture_->size()});
}

void Label::applyStyle()
{
    styles<Label>().apply(*this);
}

void Label::onDispose()
{
    block_.reset();
    texture_.reset();
    Control::onDispose();
}

} // namespace ui
