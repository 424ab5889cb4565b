/*
 * Turns touches, keys, typed text and compositions into changes of one edited line. Nearly all of
 * them pass through edit(), which drops a pending composition, invalidates and dispatches CHANGE
 * if the text differs. The editor part holds no text of its own making: arrange() hands it the
 * line, the composition and the focus through refreshEditor(). Focus is kept by the stage's input
 * and asked for there, not stored here.
 */
#include "platform/ui/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/ui/StyleProvider.h"
#include "platform/ui/TextEditor.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

using display::Key;
using display::stage;

namespace {

constexpr QChar PASSWORD_MASK = u'•';

} // namespace

TextInput::TextInput()
    : prompt_(addPart(make<Label>()))
    , editor_(addPart(make<TextEditor>()))
{
    setQuickHitAreaEnabled(true);
    // Reset at the start of a touch and not at its end, since touchEnded() still needs to know
    // whether the finger was selecting.
    addEventListener(display::TOUCH_BEGAN, this, [this] { selecting_ = false; });
    addEventListener(display::TOUCH_MOVED, this, &TextInput::touchMoved);
    addEventListener(display::TOUCH_ENDED, this, &TextInput::touchEnded);
    addEventListener(display::KEY_DOWN, this, &TextInput::keyDown);
    addEventListener(display::TEXT_TYPED, this, [this](const QString& typed) { edit([&] { line_.insert(typed); }); });
    addEventListener(display::TEXT_COMPOSED, this, &TextInput::compose);
    addEventListener(display::FOCUS_IN, this, [this] { invalidate(); });
    // An edit that changes nothing still drops the unfinished composition and redraws without the
    // caret.
    addEventListener(display::FOCUS_OUT, this, [this] { edit([] {}); });
}

void TextInput::setText(const QString& text)
{
    // Setting a different text from code dispatches CHANGE too, as typing does.
    if (text != line_.text())
        edit([&] { line_.setText(text); });
}

bool TextInput::hasFocus() const
{
    return stage().input().focus().get() == this;
}

void TextInput::setFocus()
{
    if (isEnabled())
        stage().input().setFocus(shared());
}

void TextInput::clearFocus()
{
    if (hasFocus())
        stage().input().setFocus(nullptr);
}

void TextInput::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    if (!enabled)
        clearFocus();
}

void TextInput::setTextFormat(TextFormat format)
{
    editor_->setTextFormat(std::move(format));
}

void TextInput::touchMoved(const display::Touch& touch)
{
    // The vertical distance does not count, so moving straight up or down starts no selection.
    const bool dragged = std::abs(touch.position.x() - touch.start.x()) >= display::Input::touchSlop();
    if (!isEnabled() || (!selecting_ && !dragged))
        return;
    // True just once per touch: the first move past the slop claims the touch and anchors the
    // selection where the finger went down, not where it is now. Later moves extend it from there,
    // even when the finger comes back within the slop.
    if (!std::exchange(selecting_, true)) {
        stage().input().claimTouch(*this);
        setFocus();
        line_.moveCursor(editor_->positionAt(touch.start));
    }
    edit([&] { line_.moveCursor(editor_->positionAt(touch.position), true); });
}

void TextInput::touchEnded(const display::Touch& touch)
{
    // After a selecting drag the cursor is already placed, and moving it again would lose the
    // selection. A finger lifted outside is no tap.
    if (selecting_ || !touchBounds().contains(globalToLocal(touch.position)))
        return;
    setFocus();
    edit([&] { line_.moveCursor(editor_->positionAt(touch.position)); });
}

void TextInput::keyDown(const display::KeyPress& press)
{
    // These keys stay unprevented, so that others can still act on them. The rest count as
    // handled, even those that applyKey() ignores.
    if (press.key == Key::Back || press.key == Key::Menu || press.key == Key::Search)
        return;
    press.defaultPrevented = true;
    if (press.key == Key::Enter)
        dispatchEventWith(ENTER);
    else
        edit([&] { applyKey(press); });
}

void TextInput::applyKey(const display::KeyPress& press)
{
    switch (press.key) {
    case Key::Backspace: return line_.erase(false);
    case Key::Delete: return line_.erase(true);
    case Key::Left: return line_.stepCursor(false, press.shift);
    case Key::Right: return line_.stepCursor(true, press.shift);
    case Key::Home: return line_.moveCursor(0, press.shift);
    case Key::End: return line_.moveCursor(static_cast<int>(text().size()), press.shift);
    case Key::SelectAll: return line_.selectAll();
    case Key::Paste: return line_.insert(QGuiApplication::clipboard()->text());
    case Key::Copy: return copySelection();
    case Key::Cut:
        copySelection();
        // Without a selection, erase(true) would act as the Delete key does.
        if (line_.hasSelection())
            line_.erase(true);
        return;
    default: return;
    }
}

void TextInput::copySelection() const
{
    if (line_.hasSelection() && !password_)
        QGuiApplication::clipboard()->setText(line_.selectedText());
}

void TextInput::edit(const std::function<void()>& change)
{
    // A copy, since text() returns a reference to the line that the change is about to alter.
    const QString before = text();
    composition_.clear();
    change();
    invalidate();
    if (text() != before)
        dispatchEventWith(CHANGE);
}

void TextInput::refreshEditor()
{
    // The composition is shown at the cursor without entering the line. With the text "abcd", the
    // cursor at 2 and the composition "xy", the editor shows "abxycd", the cursor at 4 and 2 to 4
    // selected.
    const QString shown = QString(text()).insert(line_.cursor(), composition_);
    const int cursor = line_.cursor() + static_cast<int>(composition_.size());
    const bool composing = !composition_.isEmpty();
    editor_->show({.text = password_ ? QString(shown.size(), PASSWORD_MASK) : shown,
                   .cursor = cursor,
                   .selectionStart = composing ? line_.cursor() : line_.selectionStart(),
                   .selectionEnd = composing ? cursor : line_.selectionEnd(),
                   .focused = hasFocus()});
    prompt_->setVisible(shown.isEmpty());
}

void TextInput::arrange()
{
    // Edits merely invalidate; here the editor and the prompt catch up with them, before both are
    // measured.
    refreshEditor();
    prompt_->setMaxWidth(room().less(padding_).width.limit());
    const QSizeF prompt = footprint(*prompt_);
    // The width follows the prompt and not the typed text, so the input does not grow while
    // someone types.
    setMeasuredSize(prompt.expandedTo({0, footprint(*editor_).height()}) + padding_.size());

    const QRectF box = padding_.shrink(localBounds());
    editor_->setWidth(box.width());
    place(*editor_, box, Align::Left, Align::Middle);
    place(*prompt_, box, Align::Left, Align::Middle);
}

void TextInput::applyStyle()
{
    styles<TextInput>().apply(*this);
}

void TextInput::onRemovedFromStage()
{
    clearFocus();
    Control::onRemovedFromStage();
}

} // namespace ui
