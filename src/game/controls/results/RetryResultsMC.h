#pragma once

#include "game/controls/results/ResultsDecorations.h"
#include "game/controls/results/ResultsMC.h"

namespace brivio {

/// The retry text and stars bursting out of a flare: a step that may be played again for free.
class RetryResultsMC : public ResultsMC {
public:
    RetryResultsMC(double width, double height);

    /// Once; calls back when the burst is over.
    void play(std::function<void()> onComplete = {});

private:
    Ptr<display::Image> flare_;
    Ptr<display::Image> text_;
    Ptr<ResultsWonStars> stars_;
};

} // namespace brivio
