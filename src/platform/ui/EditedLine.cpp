/*
 * Edits a line through a cursor and an anchor, both counted in UTF-16 units, with the selection
 * between them. insert() filters and limits what is entered, erase() first selects a character if
 * nothing is selected, and both then use replaceSelection(), which leaves the cursor behind the
 * new text. setText() bypasses filter and limit.
 */
#include "platform/ui/EditedLine.h"

#include <QTextBoundaryFinder>

namespace ui {

void EditedLine::setText(QString text)
{
    text_ = std::move(text);
    moveCursor(static_cast<int>(text_.size()));
}

void EditedLine::setRestrict(const QString& allowed)
{
    const std::u32string characters = allowed.toStdU32String();
    std::size_t index = 0;
    const auto next = [&] {
        if (characters[index] == U'\\' && index + 1 < characters.size())
            ++index;
        return characters[index++];
    };
    allowed_.clear();
    while (index < characters.size()) {
        const char32_t first = next();
        // A minus at the very end stands for itself: "0-9-" gives the range 0 to 9 and the single
        // character "-".
        const bool isRange = index + 1 < characters.size() && characters[index] == U'-';
        index += isRange ? 1 : 0;
        allowed_.emplace_back(first, isRange ? next() : first);
    }
}

bool EditedLine::allows(char32_t character) const
{
    // Refused even if listed, so that entered text cannot break the line.
    const auto category = QChar::category(character);
    if (category == QChar::Other_Control || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
        return false;
    return allowed_.empty() || std::ranges::any_of(allowed_, [character](const auto& range) {
               return range.first <= character && character <= range.second;
           });
}

QString EditedLine::selectedText() const
{
    return text_.sliced(selectionStart(), selectionEnd() - selectionStart());
}

void EditedLine::moveCursor(int position, bool select)
{
    cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (!select)
        anchor_ = cursor_;
}

void EditedLine::stepCursor(bool forward, bool select)
{
    // A plain step only collapses the selection to its edge on that side.
    if (hasSelection() && !select)
        return moveCursor(forward ? selectionEnd() : selectionStart());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text_);
    characters.setPosition(cursor_);
    // The finder returns -1 when there is no boundary left, and the cursor then stays.
    if (const auto next = forward ? characters.toNextBoundary() : characters.toPreviousBoundary(); next >= 0)
        moveCursor(static_cast<int>(next), select);
}

void EditedLine::selectAll()
{
    moveCursor(0);
    moveCursor(static_cast<int>(text_.size()), true);
}

void EditedLine::insert(const QString& entered)
{
    // The selection counts as gone: with a limit of 5 and "bc" selected in "abcd", 3 units still
    // fit.
    const qsizetype kept = text_.size() - selectedText().size();
    QString accepted;
    for (const char32_t character : entered.toStdU32String()) {
        if (!allows(character))
            continue;
        const QString units = QString::fromUcs4(&character, 1);
        // Counted per whole character, so a surrogate pair is never split; the first that does not
        // fit ends the entry.
        if (maxChars_ > 0 && kept + accepted.size() + units.size() > maxChars_)
            break;
        accepted += units;
    }
    if (!accepted.isEmpty())
        replaceSelection(accepted);
}

void EditedLine::erase(bool forward)
{
    // At the end of the text in that direction nothing gets selected, and the replacement below
    // changes nothing.
    if (!hasSelection())
        stepCursor(forward, true);
    replaceSelection({});
}

void EditedLine::replaceSelection(const QString& text)
{
    const int start = selectionStart();
    text_.replace(start, selectionEnd() - start, text);
    moveCursor(start + static_cast<int>(text.size()));
}

} // namespace ui
