#pragma once

#include "game/controls/rcg/RCGPhases.h"
#include "game/controls/rcg/RCGProgressBar.h"

namespace brivio {

/// The player's own progress. On a gain a coloured bar shoots ahead and the normal one catches up; on a loss the
/// normal one drops first and uncovers the lost point.
class RCGProgress : public display::Container {
public:
    RCGProgress(display::Animator& clock, int min, int max, double speed);

    void setWidth(double width) override;
    /// The points that were won or lost choose the colour.
    void moveTo(int score, int points, RCGPhases phases);

private:
    using Bar = display::Ptr<RCGInnerProgressBar>;

    [[nodiscard]] std::array<Bar, 4> scoreBars() const { return {minus1_, plus1_, plus2_, plus3_}; }
    [[nodiscard]] const Bar& scoreBarFor(int points) const;
    void slide(RCGProgressBarBase& bar, double duration, double delay = 0);
    void finishMove();

    display::Animator& clock_;
    int min_;
    double speed_;
    int score_;
    display::Ptr<RCGMovingProgressBar> moving_;
    Bar minus1_;
    Bar plus1_;
    Bar plus2_;
    Bar plus3_;
    Bar normal_;
};

} // namespace brivio
