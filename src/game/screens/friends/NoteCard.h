#pragma once

#include "game/screens/account/FormCard.h"

namespace brivio {

/// What a list shows while it has nothing to list: a short line on a card, with the mascot looking over it.
[[nodiscard]] Ptr<FormCard> makeNoteCard(const QString& text);

/// A note card laid over a list while the list is empty. It stands outside the screen's layout, so that the list and
/// what is above it keep their places.
class EmptyListNote {
public:
    /// The key of its text.
    explicit EmptyListNote(QString textKey);

    /// Shows the note on the screen while the list has no row, and takes it away once it has one.
    void update(display::Container& screen, const ui::Control& list, int rows);
    /// Over the list, across its width: once the screen has laid the list out.
    void arrange(const ui::Control& list) const;

private:
    QString textKey_;
    ui::ControlPtr note_;
};

} // namespace brivio
