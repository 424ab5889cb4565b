#pragma once

#include <QString>

namespace ui {

/// One line of text with a cursor and a selection. The cursor never stops inside a character.
class EditedLine {
public:
    [[nodiscard]] const QString& text() const { return text_; }
    /// Taken as it stands, with the cursor at its end.
    void setText(QString text);

    /// 0 for no limit.
    void setMaxChars(int count) { maxChars_ = count; }
    /// Lists the characters that may be entered: "a-z" is a range, and a backslash makes the next one stand for itself.
    /// Empty allows all.
    void setRestrict(const QString& allowed);

    [[nodiscard]] int cursor() const { return cursor_; }
    [[nodiscard]] int selectionStart() const { return std::min(anchor_, cursor_); }
    [[nodiscard]] int selectionEnd() const { return std::max(anchor_, cursor_); }
    [[nodiscard]] bool hasSelection() const { return anchor_ != cursor_; }
    [[nodiscard]] QString selectedText() const;

    void moveCursor(int position, bool select = false);
    void stepCursor(bool forward, bool select = false);
    void selectAll();

    /// Replaces the selection with as much of the text as is allowed and fits.
    void insert(const QString& entered);
    /// The selection, or else the character after or before the cursor.
    void erase(bool forward);

private:
    [[nodiscard]] bool allows(char32_t character) const;
    void replaceSelection(const QString& text);

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    int maxChars_ = 0;
    std::vector<std::pair<char32_t, char32_t>> allowed_;
};

} // namespace ui
