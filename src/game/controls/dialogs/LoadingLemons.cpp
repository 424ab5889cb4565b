/*
 * Animates the two loading lemons from fixed images. The jumping one plays a table of poses as
 * delayed tweens on a lemon and its shadow, and a timer then starts the next round. The turning
 * one has a single looping tween for each slice and needs no timer. Both set their size in the
 * constructor, and LoadingDialog places its text by it.
 */
#include "game/controls/dialogs/LoadingLemons.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

#include <numbers>

namespace brivio {

namespace {

constexpr double frame = 1.0 / 30;

/// Where a phase of the jump ends, in design pixels.
struct Pose {
    // Length of the phase in thirtieths of a second: 3 frames last 0.1 s.
    int frames;
    display::Ease ease;
    QPointF lemon;
    QSizeF lemonScale;
    QRectF shadow;
};

// clang-format off
constexpr std::array<Pose, 4> squashStretchRiseFall{{
    {3, display::Ease::Out, {0.2, 28.35}, {1.123291015625, 0.88238525390625},       {13.3, 103.25, 47.1, 8.8}},
    {2, display::Ease::Out, {9.15, 7.25}, {0.851593017578125, 1.1085052490234375}, {18.2, 103.25, 37.25, 8.8}},
    {5, display::Ease::Out, {4.1, -0.4},  {1, 0.9999847412109375},                 {28.95, 105.65, 15.9, 4}},
    {5, display::Ease::In,  {4.1, 17.4},  {1, 0.9999847412109375},                 {18.2, 103.25, 37.3, 8.8}},
}};
// clang-format on

} // namespace

LoadingJumpingLemonMC::LoadingJumpingLemonMC()
    : shadow_(addChild(SecondaryAssets::getFixed("LoadingJumpingLemonShadow")))
    , lemon_(addChild(SecondaryAssets::getFixed("LoadingJumpingLemonSymbol")))
{
    setSize(69.7_dp, 112.05_dp);
}

void LoadingJumpingLemonMC::initialize()
{
    // The last pose ends one jump and starts the next, so the first round begins just as the later
    // ones do.
    const Pose& rest = squashStretchRiseFall.back();
    lemon_->setPosition(rest.lemon * App::scale);
    lemon_->setScale(rest.lemonScale.width(), rest.lemonScale.height());
    shadow_->setPosition(rest.shadow.topLeft() * App::scale);
    shadow_->setSize(rest.shadow.size() * App::scale);
    jump();
}

void LoadingJumpingLemonMC::jump()
{
    // The four phases are queued at once, each delayed by the sum of those before it: with 3, 2, 5
    // and 5 frames they start at 0, 0.1, 0.167 and 0.333 s, and the next round starts at 0.5 s.
    double delay = 0;
    for (const auto& [frames, ease, lemon, scale, shadow] : squashStretchRiseFall) {
        lemon_->tween(frames * frame,
                      {.x = dp(lemon.x()),
                       .y = dp(lemon.y()),
                       .scaleX = scale.width(),
                       .scaleY = scale.height(),
                       .ease = ease,
                       .delay = delay});
        shadow_->tween(frames * frame,
                       {.x = dp(shadow.x()),
                        .y = dp(shadow.y()),
                        .width = dp(shadow.width()),
                        .height = dp(shadow.height()),
                        .ease = ease,
                        .delay = delay});
        delay += frames * frame;
    }
    after(delay, &LoadingJumpingLemonMC::jump);
}

LoadingRotatingLemonMC::LoadingRotatingLemonMC(bool withLightLemon)
{
    setSize(addSlice("LoadingRotatingLemonDark", 0));
    if (withLightLemon)
        setSize(size().expandedTo(addSlice("LoadingRotatingLemonLight", 2_dp)));
}

QSizeF LoadingRotatingLemonMC::addSlice(const char* symbol, double offset)
{
    // The art repeats every sixth of a turn, so starting again reads as turning on.
    constexpr double sixthOfATurn = std::numbers::pi / 3;
    const auto slice = addChild(SecondaryAssets::getFixed(symbol));
    // With the pivot in the centre the slice turns in place, and its position is that of its
    // centre, hence the half sizes below.
    slice->centerPivot();
    slice->setPosition(slice->width() / 2, slice->height() / 2 + offset);
    slice->tween(0.4, {.rotation = sixthOfATurn, .loop = true});
    // The offset counts as height, so that the control also covers a slice that sits lower.
    return slice->size() + QSizeF(0, offset);
}

} // namespace brivio
