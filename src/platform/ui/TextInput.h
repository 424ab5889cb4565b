/*
 * Declares a one-line text input that joins three parts: an edited line that holds the text and
 * cursor, an editor that draws them, and a label for the prompt. Setters pass their values on to
 * the part concerned or store them for the next arrangement. The private handlers receive touches
 * and keys and change the line through edit().
 */
#pragma once

#include "platform/ui/EditedLine.h"
#include "platform/ui/Label.h"

namespace ui {

class TextEditor;

/// Hints for a keyboard on the screen, where there is one.
struct SoftKeyboard {
    enum class ReturnKey { Default, Next, Done };

    bool email = false;
    ReturnKey returnKey = ReturnKey::Default;
    bool capitalizeSentences = false;
    bool autoCorrect = false;
};

/// One line of editable text. It dispatches CHANGE, and display::FOCUS_IN and FOCUS_OUT.
class TextInput : public Control {
public:
    // Dispatched when Enter is pressed, which leaves the text and a pending composition as they
    // are.
    static constexpr runtime::EventType<> ENTER{"enter"};

    TextInput();

    [[nodiscard]] const QString& text() const { return line_.text(); }
    void setText(const QString& text);
    /// Shown while there is no text.
    [[nodiscard]] const QString& prompt() const { return prompt_->text(); }
    void setPrompt(vec::Markup prompt) { prompt_->setMarkup(std::move(prompt)); }

    /// Both apply to what is typed or pasted; see EditedLine.
    void setMaxChars(int count) { line_.setMaxChars(count); }
    void setRestrict(const QString& allowed) { line_.setRestrict(allowed); }
    [[nodiscard]] bool displayAsPassword() const { return password_; }
    // Masks what the editor shows and keeps the selection off the clipboard; text() still returns
    // the real text.
    void setDisplayAsPassword(bool password) { update(password_, password); }
    // Callers change the hints in place through this reference, and nothing here is notified of
    // it.
    [[nodiscard]] SoftKeyboard& softKeyboard() { return softKeyboard_; }

    [[nodiscard]] bool hasFocus() const;
    void setFocus();
    void clearFocus();
    void setEnabled(bool enabled) override;

    void setTextFormat(TextFormat format);
    void setPromptFormat(TextFormat format) { prompt_->setTextFormat(std::move(format)); }
    void setPadding(const Insets& padding) { update(padding_, padding); }

protected:
    void arrange() override;
    void applyStyle() override;
    [[nodiscard]] bool followsChildren() const override { return true; }
    void onRemovedFromStage() override;

private:
    void touchMoved(const display::Touch& touch);
    void touchEnded(const display::Touch& touch);
    void keyDown(const display::KeyPress& press);
    // Leaves the line alone, so no CHANGE is dispatched while composing.
    void compose(const QString& composition) { update(composition_, composition); }
    void edit(const std::function<void()>& change);
    void applyKey(const display::KeyPress& press);
    void copySelection() const;
    void refreshEditor();

    EditedLine line_;
    // Text still being composed, shown at the cursor but not part of text(). Any edit clears it.
    QString composition_;
    Ptr<Label> prompt_;
    Ptr<TextEditor> editor_;
    SoftKeyboard softKeyboard_;
    Insets padding_;
    bool password_ = false;
    // True from the move that passes the touch slop until the next touch begins.
    bool selecting_ = false;
};

} // namespace ui
