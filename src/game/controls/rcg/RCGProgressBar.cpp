/*
 * Draws a score as a stretched line and a row of dots, of which those up to the value are visible.
 * Fractional values are expected, since tweens call setValue() in between scores. The moving
 * variant also scales its line and dots, which start at zero and show only after startMoving().
 */
#include "game/controls/rcg/RCGProgressBar.h"

#include "game/assets/Assets.h"

#include <algorithm>
#include <span>

namespace brivio {

RCGProgressBarBase::RCGProgressBarBase(int min, int max, const QString& barSymbol, const QString& dotSymbol)
    : min_(min)
    , max_(max)
    , value_(min)
    , line_(addChild(PlayScreenAssets::getScale3(barSymbol)))
{
    line_->setPivotY(line_->height() / 2);
    for (int score = min; score <= max; ++score) {
        dots_.push_back(addChild(PlayScreenAssets::getFixed(dotSymbol)));
        dots_.back()->centerPivot();
    }
    setValue(min);
}

void RCGProgressBarBase::setValue(double value)
{
    const double progress = value - min_;
    // A rising bar lights the next dot slightly early. With min 0, a rising 2.9 whose fraction is
    // past the threshold lights 4 dots, while a falling 2.9 lights 3.
    const bool isAboutToReachDot = value > value_ && progress - std::trunc(progress) > LIGHT_ADDITIONAL_DOT_AFTER;
    const int lit = static_cast<int>(progress) + (isAboutToReachDot ? 2 : 1);
    // Stored only now, because the test for rising needs the previous value.
    value_ = value;
    for (int index = 0; const auto& dot : dots_)
        dot->setVisible(index++ < lit);
    stretchLine();
}

void RCGProgressBarBase::setSpan(double left, double innerWidth)
{
    innerWidth_ = innerWidth;
    line_->setX(left);
    for (int index = 0; const auto& dot : dots_)
        dot->setX(left + innerWidth * index++ / (max_ - min_));
    stretchLine();
}

void RCGProgressBarBase::stretchLine()
{
    // From 0 to 10 over a width of 500, a value of 3 gives 150. The division needs max above min.
    line_->setWidth((value_ - min_) / (max_ - min_) * innerWidth_);
}

RCGInnerProgressBar::RCGInnerProgressBar(int min, int max, const QString& look)
    : RCGProgressBarBase(min, max, "RCGProgress" + look, "RCGDot" + look)
{
}

RCGMovingProgressBar::RCGMovingProgressBar(display::Animator& parentClock, int min, int max)
    : RCGProgressBarBase(min, max, "RCGProgressMove", "RCGDotMove")
{
    clock_.attach(parentClock);
    line().setScaleY(0);
    for (const auto& dot : dots())
        dot->setScale(0);
}

void RCGMovingProgressBar::startMoving(int dotCount, double duration)
{
    swell(1, dotCount, duration);
}

void RCGMovingProgressBar::stopMoving(double duration)
{
    // Shrinks all the dots, however many the last startMoving() has grown.
    swell(0, static_cast<int>(dots().size()), duration);
}

void RCGMovingProgressBar::swell(double scale, int dotCount, double duration)
{
    // A swell that is still running would compete with the new one for the same scale.
    clock_.stopTweensOf(line());
    clock_.tween(line(), duration, {.scaleY = scale, .ease = display::Ease::Out});
    // The first dotCount dots, or all of them when there are fewer.
    const std::span all(dots());
    for (const auto& dot : all.first(std::min<std::size_t>(std::max(dotCount, 0), all.size()))) {
        clock_.stopTweensOf(*dot);
        clock_.tween(dot, duration, {.scale = scale, .ease = display::Ease::Out});
    }
}

} // namespace brivio
