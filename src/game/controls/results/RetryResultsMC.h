#pragma once

#include "game/controls/results/ResultsClip.h"

namespace brivio {

/// The retry text and stars bursting out of a flare: a step that may be played again for free.
class RetryResultsMC : public ResultsClip {
public:
    RetryResultsMC(double width, double height);

    /// Once; calls back when the burst is over.
    void play(Callback onComplete = {});

private:
    Ptr<display::Image> flare_;
    Ptr<display::Image> text_;
    Ptr<display::Container> stars_;
};

/// The stars that burst out of the won and medal animations.
[[nodiscard]] Ptr<display::Container> makeWonStars();
/// The drops that splash out of them.
[[nodiscard]] Ptr<display::Container> makeWonDrops();

} // namespace brivio
