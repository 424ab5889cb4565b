#pragma once

#include "game/controls/results/ResultsMC.h"

namespace brivio {

class ResultsLostDrops;

/// The lost text, or the draw text, bursts out of a faint flare, and then tears fall.
class LostResultsMC : public ResultsMC {
public:
    static constexpr double TEXT_DURATION = 0.4;
    static constexpr double DROP_DELAY = 0.1;
    static constexpr double DROP_DURATION = 0.5;

    LostResultsMC(double width, double height, bool isDraw);

    /// Once; the callback comes when the tears have fallen.
    void play(std::function<void()> onComplete = {});

private:
    void onDispose() override;

    Ptr<display::Image> flare_;
    Ptr<display::Image> text_;
    Ptr<ResultsLostDrops> drops_;
};

} // namespace brivio
