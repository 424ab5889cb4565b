#pragma once

#include "game/model/Types.h"
#include "platform/ui/Control.h"

namespace brivio {

/// Covers the stage before a turn: the players, over a waiting indicator that gives way to 3, 2, 1.
/// Then it dispatches display::COMPLETE.
class TurnCountDown : public ui::Control {
public:
    explicit TurnCountDown(const Ref<Game>& game, display::Animator& parentClock = display::Animator::global());

    void startCountDown() { step(0); }

private:
    void draw() override;
    void step(int count);

    ui::ControlPtr loading_;
    ui::Objects numbers_;
    ui::ControlPtr versus_;
    display::Animator clock_{this};
};

} // namespace brivio
