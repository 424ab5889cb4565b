#pragma once

#include "game/screens/account/FormCard.h"

namespace brivio {

/// What a list shows while it has nothing to list: a short line on a card, with the mascot looking over it.
[[nodiscard]] Ptr<FormCard> makeNoteCard(const QString& text);

} // namespace brivio
