#include "game/controls/rcg/RCGPopUp.h"

#include "game/assets/Assets.h"

namespace brivio {

namespace {

using display::Ease;

constexpr double CURVE_Y_OFFSET = 35;
constexpr double CURVE_INFLEXION_PERCENT = 0.5;
constexpr double FADE_OUT_DURATION_PERCENT = 0.15;

constexpr std::array<const char*, RCGPopUp::RANKS> SYMBOLS{"RCGPopUpFirstTexture", "RCGPopUpSecondTexture",
                                                           "RCGPopUpThirdTexture", "RCGPopUpFourthTexture"};

} // namespace

RCGPopUp::RCGPopUp(display::Animator& parentClock, int rank, bool isTwoPlayers)
{
    clock_.attach(parentClock);
    const char* symbol = isTwoPlayers && rank == 1 ? "RCGPopUpSecondTwoPlayersTexture" : SYMBOLS.at(rank);
    addChild(PlayScreenAssets::getFixed(symbol))->centerPivot();
    setVisible(false);
}

void RCGPopUp::show(QPointF start, QPointF end, double duration)
{
    clock_.purge();
    setPosition(start);
    setScale(0);
    setAlpha(1);
    setVisible(true);

    const double fade = duration * FADE_OUT_DURATION_PERCENT;
    const double travel = duration - fade;
    const double dip = travel * CURVE_INFLEXION_PERCENT;
    clock_.tween(*this, duration, {.scale = 1, .ease = Ease::Out});
    clock_.tween(*this, travel, {.x = end.x(), .ease = Ease::Out});
    clock_.tween(*this, dip, {.y = end.y() + CURVE_Y_OFFSET, .ease = Ease::Out});
    clock_.tween(*this, travel - dip, {.y = end.y(), .ease = Ease::Out, .delay = dip});
    clock_.tween(*this, fade, {.alpha = 0, .ease = Ease::In, .delay = travel});
    clock_.after(duration, &RCGPopUp::hide);
}

void RCGPopUp::hide()
{
    setVisible(false);
    clock_.purge();
}

} // namespace brivio
