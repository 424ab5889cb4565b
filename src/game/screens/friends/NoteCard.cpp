/*
 * Makes the note card and keeps at most one of them over an empty list, adding or disposing of it
 * only when the list turns empty or stops being so.
 */
#include "game/screens/friends/NoteCard.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"

namespace brivio {

Ptr<FormCard> makeNoteCard(const QString& text)
{
    auto card = make<FormCard>();
    card->content().addChild(ControlFactory::getLabel(text, LabelsTheme::NOTE, WordWrap::On));
    return card;
}

EmptyListNote::EmptyListNote(QString textKey)
    : textKey_(std::move(textKey))
{
}

void EmptyListNote::update(display::Container& screen, const ui::Control& list, int rows)
{
    if (rows == 0 && !note_) {
        const auto note = makeNoteCard(getLS(textKey_));
        note->setIncludeInLayout(false);
        note_ = screen.addChild(note);
        // Placed at once from the list's present bounds; the screen's next arrange() corrects them
        // if they change.
        arrange(list);
    } else if (rows > 0 && note_) {
        note_->dispose();
        note_ = nullptr;
    }
}

void EmptyListNote::arrange(const ui::Control& list) const
{
    if (!note_)
        return;
    note_->setWidth(list.width());
    // The width is set first and validated, so that the wrapped text settles the card's height
    // before it is positioned.
    note_->validate();
    note_->setPosition(list.x(), list.y());
}

} // namespace brivio
