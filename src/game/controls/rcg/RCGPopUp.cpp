/*
 * Flies a rank badge along a curve built from overlapping tweens on the badge's own clock. show()
 * puts the badge into the container and hide() takes it out again, either at the end of the flight
 * or when called early. reachBelowEnd() retraces the same curve to tell how much room it needs, so
 * the two must change together.
 */
#include "game/controls/rcg/RCGPopUp.h"

#include "game/assets/Assets.h"
#include "platform/display/Easing.h"

namespace brivio {

namespace {

using display::Ease;

constexpr double CURVE_Y_OFFSET = 35;
constexpr double CURVE_INFLEXION_PERCENT = 0.5;
constexpr double FADE_OUT_DURATION_PERCENT = 0.15;

constexpr std::array<const char*, RCGPopUp::RANKS> SYMBOLS{"RCGPopUpFirstTexture", "RCGPopUpSecondTexture",
                                                           "RCGPopUpThirdTexture", "RCGPopUpFourthTexture"};
constexpr auto TWO_PLAYERS_SECOND_SYMBOL = "RCGPopUpSecondTwoPlayersTexture";

} // namespace

RCGPopUp::RCGPopUp(display::Container& container, display::Animator& parentClock, int rank, bool isTwoPlayers)
    : container_(container)
{
    clock_.attach(parentClock);
    // Ranks beyond the table make at() throw, so callers keep them from 0 to RANKS - 1.
    const char* symbol = isTwoPlayers && rank == 1 ? TWO_PLAYERS_SECOND_SYMBOL : SYMBOLS.at(rank);
    addChild(PlayScreenAssets::getFixed(symbol))->centerPivot();
    setVisible(false);
}

double RCGPopUp::reachBelowEnd()
{
    double tallest = PlayScreenAssets::getFixed(TWO_PLAYERS_SECOND_SYMBOL)->height();
    for (const char* symbol : SYMBOLS)
        tallest = std::max(tallest, PlayScreenAssets::getFixed(symbol)->height());

    // Follows the flight of show(), in shares of its duration: the dip under the end, and the badge as it grows.
    // Before the dip the badge comes from above, so the dip's curve overstates it there.
    constexpr int steps = 100;
    constexpr double travel = 1 - FADE_OUT_DURATION_PERCENT;
    constexpr double dip = travel * CURVE_INFLEXION_PERCENT;
    double reach = 0;
    for (int step = 0; step <= steps; ++step) {
        const double time = static_cast<double>(step) / steps;
        const double down = time < dip ? display::eased(Ease::Out, time / dip)
            : time < travel            ? 1 - display::eased(Ease::Out, (time - dip) / (travel - dip))
                                       : 0;
        // The badge scales about its centre, so half of its current height hangs below its
        // position.
        reach = std::max(reach, CURVE_Y_OFFSET * down + display::eased(Ease::Out, time) * tallest / 2);
    }
    return reach;
}

void RCGPopUp::show(QPointF start, QPointF end, double duration)
{
    // Drops the tweens and the pending hide() of an earlier flight, which would otherwise cut this
    // one short.
    clock_.purge();
    setPosition(start);
    setScale(0);
    setAlpha(1);
    setVisible(true);
    container_.addChild(shared<RCGPopUp>());

    const double fade = duration * FADE_OUT_DURATION_PERCENT;
    const double travel = duration - fade;
    // A flight of 0.8 seconds fades for the last 0.12 and travels for 0.68, with its lowest point
    // at 0.34.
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
    // The container lets go of the badge here, but the bar's list of badges still holds it for the
    // next flight.
    container_.removeChild(shared());
    clock_.purge();
}

} // namespace brivio
