#pragma once

#include "game/controls/results/ResultsDecorations.h"
#include "game/controls/results/ResultsMC.h"
#include "platform/ui/Label.h"

namespace brivio {

/// A cup's medal bursting out of a flare with stars and drops, under a line that rises above it.
class MedalResultsMC : public ResultsMC {
public:
    /// By cup.
    static constexpr std::array MEDAL_CLASSES{"Medal0Big", "Medal1Big", "Medal2Big"};

    /// The medal is drawn for this clip alone, and freed with it.
    MedalResultsMC(double width, double height, int medalIndex, int medals);

    /// Once; calls back when the medal is in place.
    void play(std::function<void()> onComplete = {});

private:
    Ptr<display::Image> flare_;
    Ptr<ResultsWonDrops> drops_;
    Ptr<ResultsWonStars> stars_;
    Ptr<display::Image> medal_;
    Ptr<ui::Label> label_;
};

} // namespace brivio
