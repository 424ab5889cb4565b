#pragma once

#include "game/model/Types.h"
#include "platform/ui/Control.h"

namespace brivio {

/// The header of a tournament round: the player against the others, over the step's name. Its owner gives it a width.
class TournamentVersusGroup : public ui::Control {
public:
    explicit TournamentVersusGroup(const Ref<TournamentGame>& game);

private:
    void draw() override;

    ui::ControlPtr versus_;
    ui::ControlPtr name_;
};

} // namespace brivio
