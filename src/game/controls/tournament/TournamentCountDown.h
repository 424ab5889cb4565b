#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Label.h"

namespace brivio {

class TournamentCountDownSection;

/// The days, hours, minutes and seconds left in the tournament week. Each time its end is passed on the stage, it
/// dispatches display::COMPLETE and goes on with the week that has begun.
class TournamentCountDown : public ui::Control {
public:
    /// Without an end it shows zeros.
    explicit TournamentCountDown(OptionalDate end = {});

    void setEnd(Date end) { end_ = end; }

private:
    void draw() override;
    void tick();

    OptionalDate end_;
    Ptr<ui::Label> title_;
    std::array<Ptr<TournamentCountDownSection>, 4> sections_;
};

} // namespace brivio
