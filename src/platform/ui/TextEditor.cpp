/*
 * Draws one line of text with its selection and a blinking caret, scrolled sideways. show() takes
 * the whole state at once, and arrange() places the three parts from it and from the previous
 * scroll. positionAt() goes the other way, from a point to an index, through the label, whose x
 * already carries the scroll.
 */
#include "platform/ui/TextEditor.h"

#include "platform/display/Quad.h"

namespace ui {

namespace {

constexpr display::Rgb SELECTION_COLOR = 0x3399FF;
constexpr double SELECTION_ALPHA = 0.35;
constexpr double BLINK_INTERVAL = 0.5;
constexpr double CARET_WIDTH_IN_EMS = 1.0 / 16;

} // namespace

TextEditor::TextEditor()
    : selection_(add<display::Quad>(0, 0, SELECTION_COLOR, SELECTION_ALPHA))
    , label_(add<Label>())
    , caret_(add<display::Quad>(0, 0))
{
    caret_->setVisible(false);
}

void TextEditor::setTextFormat(TextFormat format)
{
    caret_->setColor(format.color);
    label_->setTextFormat(std::move(format));
    invalidate();
}

void TextEditor::show(View view)
{
    // An equal view returns here, so repeated calls do not disturb the blinking.
    if (!update(view_, std::move(view)))
        return;
    label_->setText(view_.text);
    blinking_.stop();
    caret_->setVisible(view_.focused);
    if (view_.focused)
        blinking_ = after(BLINK_INTERVAL, &TextEditor::blink);
}

void TextEditor::blink()
{
    caret_->setVisible(!caret_->isVisible());
    blinking_ = after(BLINK_INTERVAL, &TextEditor::blink);
}

int TextEditor::positionAt(QPointF globalPoint) const
{
    return vec::TextBlock(view_.text, label_->textFormat()).cursorAt(label_->globalToLocal(globalPoint).x());
}

void TextEditor::arrange()
{
    const TextFormat& format = label_->textFormat();
    const vec::TextBlock line(view_.text, format);
    // A space gives the height, so an empty line is as tall as a filled one.
    setMeasuredSize(0, vec::TextBlock(" ", format).size().height());
    setClipRect(Insets(height() / 2, 0).grow(localBounds()));

    caret_->setSize(std::ceil(format.size * CARET_WIDTH_IN_EMS), height());
    const double view = std::max(0.0, width() - caret_->width());
    const double cursor = view_.focused ? line.cursorX(view_.cursor) : 0;
    // The inner clamp moves the scroll just far enough to show the cursor, the outer one keeps it
    // within the line. With a view of 100, a line of 300, the cursor at 250 and a scroll of 0, the
    // result is 150.
    scroll_ = std::clamp(std::clamp(scroll_, cursor - view, cursor), 0.0, std::max(0.0, line.size().width() - view));

    label_->setX(-scroll_);
    caret_->setX(cursor - scroll_);
    const auto [left, right] = std::minmax({line.cursorX(view_.selectionStart), line.cursorX(view_.selectionEnd)});
    selection_->setX(left - scroll_);
    selection_->setSize(view_.focused ? right - left : 0, height());
}

} // namespace ui
