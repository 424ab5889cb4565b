#include "game/screens/friends/NoteCard.h"

#include "game/controls/factory/ControlFactory.h"

namespace brivio {

Ptr<FormCard> makeNoteCard(const QString& text)
{
    auto card = make<FormCard>();
    card->content().addChild(ControlFactory::getLabel(text, LabelsTheme::NOTE, WordWrap::On));
    return card;
}

} // namespace brivio
