/*
 * Lays text out as a block, shortens or squeezes it to the label's width and keeps the picture as
 * a texture. Setters mark the block stale; arrange() rebuilds it if that is so or the wrap width
 * differs, reports its size, and then has cutToWidth() adapt it to the final width. paint()
 * renders the texture when it is missing or was made for another squeeze.
 */
#include "platform/ui/Label.h"

#include "platform/display/Painter.h"
#include "platform/ui/StyleProvider.h"
#include "platform/vector/TextMarkup.h"

namespace ui {

namespace {

QString cutShort(const QString& text, qsizetype length)
{
    // A cut inside a surrogate pair would leave half a character, so the first half goes too.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    QString start = text.left(length);
    while (!start.isEmpty() && start.back().isSpace())
        start.chop(1);
    return start + u'\u2026';
}

/// The longest start of the text that fits the width with an ellipsis after it, or the whole text when it fits.
QString fitted(const QString& text, const vec::TextFormat& format, double width)
{
    const auto fits = [&](const QString& shown) { return vec::TextBlock(shown, format).size().width() < width + 1; };
    if (fits(text))
        return text;
    qsizetype fitting = 0;
    // Bisects between a length that fits, or 0, and one that does not. If 6 of 10 characters fit,
    // it tries 5, 7 and 6. If none fit, the ellipsis alone remains.
    for (qsizetype tooLong = text.size(); tooLong - fitting > 1;) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (fits(cutShort(text, middle)) ? fitting : tooLong) = middle;
    }
    return cutShort(text, fitting);
}

} // namespace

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

// The horizontal scale for drawing: text 120 wide in a label of 100 gives 100 / 120, about 0.83.
double Label::squeeze() const
{
    // Text is measured in whole pixels, so it may well be a fraction wider than what it was wrapped at.
    return textSize().width() >= width() + 1 ? width() / textSize().width() : 1;
}

void Label::offerWidth(double width)
{
    // Remembered even without wrapping, so that wrapWidth() has it once wrapping is on.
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
        fullSize_ = block_->size();
        cutFor_.reset();
        texture_.reset();
    }
    // Measures the uncut text, so that a shortened label can grow back when it gets more room.
    setMeasuredSize(std::min(fullSize_.width(), blockWrapWidth_.value_or(UNLIMITED)), fullSize_.height());
    cutToWidth();
}

void Label::cutToWidth()
{
    const auto* plain = std::get_if<QString>(&content_);
    // With a width of 100 and a least squeeze of 0.8, text may be 125 wide before it is cut; at 0
    // it is never cut.
    const double room = leastSqueeze_ > 0 ? width() / leastSqueeze_ : UNLIMITED;
    const bool isTooLong = !wordWrap_ && plain && fullSize_.width() >= room + 1;
    // cutFor_ holds the room of the present cut, or nothing for whole text; if that still applies,
    // block and texture stay.
    if (cutFor_ == (isTooLong ? std::optional(room) : std::nullopt))
        return;
    cutFor_ = isTooLong ? std::optional(room) : std::nullopt;
    block_.emplace(isTooLong ? vec::Text(fitted(*plain, format_, room)) : content_, format_, blockWrapWidth_);
    texture_.reset();
}

void Label::paint(const display::Painter& painter)
{
    Control::paint(painter);
    const QRectF text({}, QSizeF(textSize().width() * squeeze(), textSize().height()));
    const QPointF corner((width() - text.width()) * vec::leftShare(format_.align), 0);
    if (text.isEmpty() || !painter.shows(Insets(format_.size).grow(text.translated(corner))))
        return;

    // The squeeze is rendered into the picture, so a new one needs a new texture.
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
