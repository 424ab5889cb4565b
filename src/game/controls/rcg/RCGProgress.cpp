/*
 * Shows a move with stacked bars that slide to the same score at different times. moveTo() sets
 * the coloured and normal bars to the old score, sends one ahead in the first phase and the other
 * after it in the second, and finishMove() then hides the colours.
 */
#include "game/controls/rcg/RCGProgress.h"

namespace brivio {

namespace {

constexpr double MOVE_EFFECT_START_DURATION = 6.0 / 30;
constexpr double MOVE_EFFECT_END_DURATION = 16.0 / 30;

} // namespace

RCGProgress::RCGProgress(display::Animator& clock, int min, int max, double speed)
    : clock_(clock)
    , min_(min)
    , speed_(speed)
    , score_(min)
    , moving_(add<RCGMovingProgressBar>(clock, min, max))
    , minus1_(add<RCGInnerProgressBar>(min, max, "Minus1"))
    , plus1_(add<RCGInnerProgressBar>(min, max, "Plus1"))
    , plus2_(add<RCGInnerProgressBar>(min, max, "Plus2"))
    , plus3_(add<RCGInnerProgressBar>(min, max, "Plus3"))
    , normal_(add<RCGInnerProgressBar>(min, max, "Normal"))
{
    // The swelling bar belongs to live play, so it stays hidden at other speeds although it is
    // still updated.
    moving_->setVisible(speed == 1);
    for (const Bar& bar : scoreBars())
        bar->setVisible(false);
}

void RCGProgress::setWidth(double width)
{
    const double dotWidth = normal_->dotWidth();
    // The cast holds only while every child is a progress bar.
    for (const auto& bar : children())
        static_cast<RCGProgressBarBase&>(*bar).setSpan(dotWidth / 2, width - dotWidth);
}

const RCGProgress::Bar& RCGProgress::scoreBarFor(int points) const
{
    switch (points) {
    case -1: return minus1_;
    case 1: return plus1_;
    case 2: return plus2_;
    default: return plus3_;
    }
}

void RCGProgress::moveTo(int score, int points, RCGPhases phases)
{
    const int previous = std::exchange(score_, score);
    if (score == previous)
        return;
    if (phases.isInstant()) {
        moving_->setValue(score);
        return normal_->setValue(score);
    }
    const Bar& coloured = scoreBarFor(points);
    coloured->setVisible(true);
    // A coloured bar still has the value of its last use, so it has to start from the old score
    // again.
    coloured->setValue(previous);
    normal_->setValue(previous);

    const bool isLoss = coloured == minus1_;
    slide(*moving_, phases.first);
    // Going from 4 to 6, the coloured bar reaches 6 in the first phase and the normal one follows.
    // Going from 4 to 3, the normal bar drops first and the coloured one shrinks after it.
    slide(isLoss ? *normal_ : *coloured, phases.first);
    slide(isLoss ? *coloured : *normal_, phases.second, phases.first);
    moving_->startMoving(score - min_ + 1, MOVE_EFFECT_START_DURATION / speed_);
    clock_.after(phases.total(), this, &RCGProgress::finishMove);
}

void RCGProgress::slide(RCGProgressBarBase& bar, double duration, double delay)
{
    // The target is score_, so moveTo() has to store the new score before it slides any bar.
    const auto value = display::track(&bar, &RCGProgressBarBase::value, &RCGProgressBarBase::setValue, score_);
    clock_.tween(bar, duration, {.tracks = {value}, .ease = display::Ease::Out, .delay = delay});
}

void RCGProgress::finishMove()
{
    for (const Bar& bar : scoreBars())
        bar->setVisible(false);
    moving_->stopMoving(MOVE_EFFECT_END_DURATION / speed_);
}

} // namespace brivio
