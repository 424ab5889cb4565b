/*
 * Plays the victory animation of a lemon cut in two. The constructor adds the pieces with the
 * whole lemon last, the halves hidden and the rest at scale 0. play() puts the same start delay
 * before the tweens and before cut(), which swaps the whole lemon for its halves just as these
 * begin to move.
 */
#include "game/controls/results/WonResultsMC.h"

#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/results/ResultsDecorations.h"

namespace brivio {

namespace {

using display::Ease;

constexpr double DROPS_DURATION = 0.2;

/// Top-left corners from the centre, in design pixels, and turns in degrees.
struct Placement {
    double dx;
    double dy;
    double degrees = 0;
};

constexpr Placement BOTTOM_START{-110, 32, -21.7};
// The lower half has no end for x, as it falls straight down, from 32 to 120 design pixels below
// the centre. The upper half also drifts sideways, from -90 to -105.
constexpr double BOTTOM_END_DY = 120;
constexpr Placement TOP_START{-90, -220, 7.6};
constexpr Placement TOP_END{-105, -335};
constexpr Placement WHOLE{-115, -205};
constexpr double DROPS_DX = 42;

} // namespace

WonResultsMC::WonResultsMC(double width, double height)
    : ResultsMC(width, height, "ResultsWonBG")
{
    flare_ = addFlare(90, 0.7);
    drops_ = addCentered(make<ResultsWonDrops>(), fromCenter(DROPS_DX, 0), 0);
    text_ = addCentered(ResultsAssets::getFixed("ResultsWonText"), center(), 0);
    // Unlike addCentered(), this leaves the pivot alone, so the offsets place the piece's corner
    // and not its middle.
    const auto place = [this](const QString& symbol, const Placement& at, bool visible) {
        auto piece = addChild(ResultsAssets::getFixed(symbol));
        piece->setPosition(fromCenter(at.dx, at.dy));
        piece->setRotation(radians(at.degrees));
        piece->setVisible(visible);
        return piece;
    };
    lemonBottom_ = place("ResultsWonLemonBottom", BOTTOM_START, false);
    lemonTop_ = place("ResultsWonLemonTop", TOP_START, false);
    stars_ = addCentered(make<ResultsWonStars>(), center(), 0);
    startLemon_ = place("ResultsWonStartLemon", WHOLE, true);
}

// Uses the same expression as the tween in play(), so the two must change together. In a clip 960
// high it gives 480 + dp(120).
double WonResultsMC::lemonBottomRestingTop() const
{
    return fromCenter(0, BOTTOM_END_DY).y();
}

void WonResultsMC::play(std::function<void()> onComplete)
{
    after(START_DELAY, &WonResultsMC::cut);
    const display::Tween grow{.scale = 1, .ease = Ease::OutBack, .delay = START_DELAY};
    flare_->tween(DURATION, {.scale = FLARE_SCALE, .ease = Ease::OutBack, .delay = START_DELAY});
    text_->tween(DURATION, grow);
    stars_->tween(DURATION, grow);
    const QPointF top = fromCenter(TOP_END.dx, TOP_END.dy);
    lemonBottom_->tween(
        DURATION, {.y = fromCenter(0, BOTTOM_END_DY).y(), .rotation = 0, .ease = Ease::OutBack, .delay = START_DELAY});
    lemonTop_->tween(DURATION,
                     {.x = top.x(), .y = top.y(), .rotation = 0, .ease = Ease::OutBack, .delay = START_DELAY});
    // The drops are done at 0.1 + 0.2 = 0.3 seconds, ahead of the other pieces, which end with the
    // callback at 0.5.
    drops_->tween(DROPS_DURATION, {.scale = 1, .ease = Ease::Out, .delay = START_DELAY});
    if (onComplete)
        after(START_DELAY + DURATION, std::move(onComplete));
}

void WonResultsMC::cut()
{
    startLemon_->setVisible(false);
    lemonBottom_->setVisible(true);
    lemonTop_->setVisible(true);
    SoundManager::play(Results2PWonSnd);
}

} // namespace brivio
