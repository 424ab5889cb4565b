/*
 * Lays text out with `QTextLayout` at a whole pixel size and scales the result by `zoom_` to the
 * size asked for. The constructor builds the layout, and `breakLines` wraps it, evens out centred
 * lines and sets `size_`. The layout works in its own units while `size_`, cursor positions and
 * widths from outside are in the caller's, so each crossing multiplies or divides by `zoom_`.
 * Empty text leaves no layout, and methods rely on `lineCount` being 0 then.
 */
#include "platform/vector/TextBlock.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/Fonts.h"
#include "platform/vector/TextMarkup.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vec {

namespace {

constexpr double UNBOUNDED = 1e6;
// This share of the space between lines puts capitals in the middle of their line.
constexpr double LEADING_ABOVE = 0.75;

// Font pixel sizes have to be whole and above zero: 12.5 becomes 13, and 0.3 becomes 1.
int wholePixels(double size)
{
    return std::max(1, qRound(size));
}

QFont fontOf(const TextFormat& run, const TextFormat& base, double zoom)
{
    QFont font = (run.embedded ? fonts::font : fonts::deviceFont)(run.font, run.bold, run.italic);
    // For a base size of 12.5 the zoom is 12.5 / 13, so a run of size 25 is set at 26 and scaled
    // back to 25 on drawing.
    font.setPixelSize(wholePixels(run.size / zoom));
    font.setUnderline(run.underline);
    // An embedded family is a single face, which emphasis asked for by markup has to leave.
    const bool bolder = run.bold && !base.bold && font.weight() < QFont::Bold;
    const bool slanted = run.italic && !base.italic;
    if (bolder || slanted) {
        // A style name would take precedence over the weight and slant set below.
        font.setStyleName({});
        font.setWeight(bolder ? QFont::Bold : font.weight());
        font.setItalic(slanted || font.italic());
    }
    return font;
}

std::shared_ptr<QTextLayout> makeLayout(const Text& text, const TextFormat& format, double zoom)
{
    QString plain;
    QList<QTextLayout::FormatRange> ranges;
    for (auto& run : runsOf(text, format)) {
        // The pair goes first, or "\r\n" would turn into two breaks. `QTextLayout` breaks a line
        // at the separator, not at "\n".
        run.text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
        QTextCharFormat look;
        look.setFont(fontOf(run.format, format, zoom));
        look.setForeground(QColor(run.format.color));
        // The start is the length so far, so this has to come before the text is appended: "Hi "
        // and "you" get the ranges 0 to 3 and 3 to 6.
        ranges.append({static_cast<int>(plain.size()), static_cast<int>(run.text.size()), look});
        plain += run.text;
    }
    auto layout = std::make_shared<QTextLayout>(plain, fontOf(format, format, zoom));
    layout->setCacheEnabled(true);
    layout->setFormats(ranges);
    return layout;
}

} // namespace

TextBlock::TextBlock(const Text& text, const TextFormat& format, std::optional<double> wrapWidth)
    : format_(format)
{
    const bool isEmpty = std::visit([](const auto& each) { return each.isEmpty(); }, text);
    // Written as a negation so that a size that is not a number is refused too.
    if (isEmpty || !(format.size > 0))
        return;
    zoom_ = format.size / wholePixels(format.size);
    layout_ = makeLayout(text, format, zoom_);
    breakLines(wrapWidth);
}

void TextBlock::breakLines(std::optional<double> wrapWidth)
{
    // Lines are laid out at the left whatever the format says; `draw` moves them to their
    // alignment.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    // Widths without rounding to pixels stay in proportion when the text is scaled.
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // In a single unwrapped line, spaces at the end count towards the width.
    if (!wrapWidth)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_->setTextOption(option);

    const double width = std::clamp(wrapWidth.value_or(UNBOUNDED) / zoom_, 1.0, UNBOUNDED);
    QSizeF size = layOut(width);
    if (wrapWidth && format_.align == TextAlign::Center && endsOnLoneWord())
        size = balance(width, size);
    size_ = {std::ceil(size.width() * zoom_), std::ceil(size.height() * zoom_)};
}

QSizeF TextBlock::layOut(double width)
{
    const QString& text = layout_->text();
    QSizeF size(0, 0);
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        // A line may end after the hyphen of a compound word ("heads-up") only when it holds no space to end at.
        const int end = line.textStart() + line.textLength();
        if (end < text.size() && end > 0 && text[end - 1] == '-' && text[end].isLetterOrNumber()) {
            // Goes back to the last space. "A heads-" ends at 8 with the space at 1, so the line
            // is cut to 2 columns, "A ", and the next begins with "heads-up".
            const int space = text.lastIndexOf(' ', end - 1);
            if (space > line.textStart())
                line.setNumColumns(space + 1 - line.textStart());
        }
        const double leading = std::max(0.0, line.leading());
        // Of a leading of 4, 3 go above the line and 1 below; the height grows by all 4.
        line.setPosition({0, size.height() + leading * LEADING_ABOVE});
        size.setWidth(std::max(size.width(), line.naturalTextWidth()));
        size.rheight() += line.ascent() + line.descent() + leading;
    }
    layout_->endLayout();
    return size;
}

bool TextBlock::endsOnLoneWord() const
{
    const QString& text = layout_->text();
    const auto endsParagraph = [&](int index) {
        const QTextLine line = layout_->lineAt(index);
        const int end = line.textStart() + line.textLength();
        return end == text.size() || text[end - 1] == QChar::LineSeparator;
    };
    // A paragraph's last line, below one of its own: a line after a forced break is the writer's choice.
    for (int index = 1; index < lineCount(); ++index) {
        const QTextLine line = layout_->lineAt(index);
        // Without a space inside, the line is a single word. The line before must not end a
        // paragraph, so a paragraph of one word does not count.
        if (endsParagraph(index) && !endsParagraph(index - 1)
            && !text.mid(line.textStart(), line.textLength()).trimmed().contains(' '))
            return true;
    }
    return false;
}

/// The narrowest width that keeps the number of lines spreads the words evenly over them, so that the last line does
/// not hold a word alone. Centred texts only, where lines of even length read best.
QSizeF TextBlock::balance(double width, QSizeF wrapped)
{
    const int lines = lineCount();
    double fits = width;
    double tooNarrow = wrapped.width() / 2;
    // Halves the range until it is within one unit: from 200 and 90, that takes 7 layouts. `fits`
    // is a width known to work, and the lower end is taken as too narrow without a trial.
    while (fits - tooNarrow > 1) {
        const double middle = (fits + tooNarrow) / 2;
        layOut(middle);
        (lineCount() == lines && breaksBetweenWords() ? fits : tooNarrow) = middle;
    }
    // The trials leave the layout at the last width tried, so the chosen one has to be laid out
    // again. If a lone word remains even so, the original wrapping is restored.
    const QSizeF balanced = layOut(fits);
    return endsOnLoneWord() ? layOut(width) : balanced;
}

// At a narrow width the layout may break inside a word, which keeps the number of lines but must
// not count as a fit. The last line ends with the text and is not tested.
bool TextBlock::breaksBetweenWords() const
{
    const QString& text = layout_->text();
    for (int index = 0; index + 1 < lineCount(); ++index) {
        const QTextLine line = layout_->lineAt(index);
        const int end = line.textStart() + line.textLength();
        if (!text[end - 1].isSpace() && text[end - 1] != '-')
            return false;
    }
    return true;
}

int TextBlock::lineCount() const
{
    return layout_ ? layout_->lineCount() : 0;
}

QStringList TextBlock::lines() const
{
    QStringList lines;
    for (int index = 0; index < lineCount(); ++index) {
        const QTextLine line = layout_->lineAt(index);
        lines << layout_->text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

double TextBlock::cursorX(int position) const
{
    // Looks at the first line alone, as does `cursorAt`.
    return lineCount() > 0 ? layout_->lineAt(0).cursorToX(position) * zoom_ : 0;
}

int TextBlock::cursorAt(double x) const
{
    return lineCount() > 0 ? layout_->lineAt(0).xToCursor(x / zoom_) : 0;
}

void TextBlock::draw(QPainter& painter) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(zoom_, zoom_);
    for (int index = 0; index < lineCount(); ++index) {
        const QTextLine line = layout_->lineAt(index);
        // The space left over is shared out: in a box of 100, a line of 60 with a share of 0.5
        // moves right by 20.
        line.draw(&painter, {(size_.width() / zoom_ - line.naturalTextWidth()) * leftShare(format_.align), 0});
    }
    painter.restore();
}

TextBlock::Picture TextBlock::render(double scaleX) const
{
    if (size_.isEmpty() || !(scaleX > 0))
        return {};
    // Leaves room for glyphs that reach beyond their measured box, such as slanted ones.
    const int overhang = wholePixels(format_.size / 4);
    const QRect area =
        QRectF(0, 0, size_.width() * scaleX, size_.height()).toAlignedRect() + (reach(format_.filters) + overhang);

    QImage image = makeBitmap(area.size());
    QPainter painter(&image);
    // Comes before the scaling because `area` is in pixels of the bitmap, which are already
    // scaled.
    painter.translate(-area.topLeft());
    painter.scale(scaleX, 1);
    draw(painter);
    // The painter has to let go of the image before the filters change it.
    painter.end();
    applyFilters(image, format_.filters);
    // The corner tells where the bitmap lies relative to the text's origin, and is negative where
    // the margins reach out.
    return {image, area.topLeft()};
}

} // namespace vec
