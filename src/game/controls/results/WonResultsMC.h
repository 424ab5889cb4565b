#pragma once

#include "game/controls/results/ResultsMC.h"

namespace brivio {

class ResultsWonDrops;
class ResultsWonStars;

/// A whole lemon is cut in two and its halves fly apart, while the won text, stars and juice burst out of the centre.
class WonResultsMC : public ResultsMC {
public:
    static constexpr double START_DELAY = 0.1;
    static constexpr double DURATION = 0.4;

    WonResultsMC(double width, double height);

    /// Once; the callback comes when everything is in place.
    void play(std::function<void()> onComplete = {});

    /// Where the top of the lemon's lower half comes to rest once cut, in the clip's coordinates.
    [[nodiscard]] double lemonBottomRestingTop() const;

private:
    void cut();

    Ptr<display::Image> flare_;
    Ptr<ResultsWonDrops> drops_;
    Ptr<display::Image> text_;
    Ptr<display::Image> lemonBottom_;
    Ptr<display::Image> lemonTop_;
    Ptr<ResultsWonStars> stars_;
    Ptr<display::Image> startLemon_;
};

} // namespace brivio
