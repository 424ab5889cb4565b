#pragma once

#include "game/model/Types.h"
#include "platform/ui/Group.h"

namespace brivio {

/// The theme of a two-player game and, for a challenge, its stake. Its owner gives it a width.
class TwoPlayersGameTypeDisplayer : public ui::Group {
public:
    explicit TwoPlayersGameTypeDisplayer(const Ref<TwoPlayersGame>& game);
};

} // namespace brivio
