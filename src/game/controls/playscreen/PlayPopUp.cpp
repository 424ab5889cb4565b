/*
 * Plays a picture's whole appearance from the constructor, with no call needed to start it. Every
 * tween is scheduled up front on a clock attached to the caller's, and delays put them in
 * sequence. The picture is added first because the shine and the stars take their places from its
 * bounds.
 */
#include "game/controls/playscreen/PlayPopUp.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/effect/StarPopEffect.h"

#include <numbers>

namespace brivio {

namespace {

using display::Ease;
using std::numbers::pi;

constexpr double SCALE_IN_DURATION = 0.4;
constexpr double SHINE_DURATION = 1;
constexpr double SCALE_OUT_DURATION = 0.4;

/// By kind.
constexpr std::array SYMBOLS{"PlayPopUpFirst", "PlayPopUpSecond",     "PlayPopUpThird",     "PlayPopUpFourth",
                             "PlayPopUpWon",   "PlayPopUpLost",       "PlayPopUpFantastic", "PlayPopUpGreat",
                             "PlayPopUpGood",  "PlayPopUpJustInTime", "PlayPopUpTimeOut"};

Ptr<display::Image> centredPicture(PlayPopUp::Kind kind)
{
    // The enum value is the index, so SYMBOLS must keep the order of Kind: TIME_OUT is 10 and
    // takes the eleventh name. A kind without a name makes at() throw.
    auto picture = PlayScreenAssets::getFixed(SYMBOLS.at(kind), false);
    picture->centerPivot();
    return picture;
}

} // namespace

PlayPopUp::PlayPopUp(Kind kind, display::Animator& parentClock)
    : kind_(kind)
    , picture_(addChild(centredPicture(kind)))
{
    clock_.attach(parentClock);
    addShine();
    setScale(0);
    clock_.tween(*this, SCALE_IN_DURATION, {.scale = 1, .ease = Ease::OutBack});
    // Growing takes until 0.4 s and the shine until 1.4 s; shrinking then ends at 1.8 s.
    clock_.tween(*this, SCALE_OUT_DURATION,
                 {.scale = 0, .ease = Ease::InBack, .delay = SCALE_IN_DURATION + SHINE_DURATION});

    // Only these two count as defeats: FOURTH also gets stars and the victory sound.
    const bool isDefeat = kind == LOST || kind == TIME_OUT;
    if (!isDefeat)
        throwStars();
    SoundManager::play(isDefeat ? PlayPopUpDefeatSnd : PlayPopUpVictorySnd);
}

void PlayPopUp::addShine()
{
    const auto window = add<display::Container>();
    // A second copy of the picture serves as the mask, so the shine shows only within the word's
    // shape.
    window->setMask(centredPicture(kind_));
    const auto shine = window->addChild(PlayScreenAssets::getFixed("PlayPopUpShineOverlay"));
    const QRectF picture = picture_->bounds();
    shine->setHeight(picture.height());
    // Starts wholly to the left of the mask and ends at its right edge, so it is unseen at both
    // ends. For a picture from -100 to 100 and a shine 40 wide, x runs from -140 to 100.
    shine->setPosition(picture.left() - shine->width(), picture.top());
    clock_.tween(shine, SHINE_DURATION, {.x = picture.right(), .ease = Ease::Out, .delay = SCALE_IN_DURATION});
}

void PlayPopUp::throwStars()
{
    const QRectF picture = picture_->bounds();
    StarPopEffect::add(*this, {picture.left(), picture.top() + picture.height() / 4, picture.width(), 1},
                       {.density = 0.04,
                        .duration = 0.9,
                        .angle = {0, -pi},
                        .distance = {70_dp, 130_dp},
                        .startScale = {0, 0.2},
                        .endScale = {1, 2},
                        .endRotation = {0, 2 * pi}});
}

} // namespace brivio
