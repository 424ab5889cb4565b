#pragma once

#include "game/model/Types.h"
#include "platform/ui/Group.h"

namespace brivio {

/// The title of a tournament step, over its subtitle if it has one. Its owner gives it a width.
class TournamentNameDisplayer : public ui::Group {
public:
    explicit TournamentNameDisplayer(const Ref<TournamentGame>& game);
};

} // namespace brivio
