/*
 * Shows a player as a pin that slides along x, leans into the move, bounces on landing and tilts
 * when it shares its place with others. Moving, bouncing and tilting run on separate clocks
 * attached to one parent, so each can be purged without stopping the others. They share the
 * rotation property, which is why the order of purges and delays matters.
 */
#include "game/controls/rcg/RCGAvatar.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/controls/player/AvatarPicture.h"
#include "platform/display/Rendering.h"

#include <numbers>

namespace brivio {

namespace {

using display::Ease;
using std::numbers::pi;

// Design pixels. The head fits the pin's disc, and the pin's tip rests on top of its dot.
constexpr double AVATAR_DESIGN_SIZE = 68;
constexpr double AVATAR_Y_OFFSET = -2;
constexpr double PIN_X = 38;
constexpr double PIN_Y = 97;

constexpr double OPPONENT_ALPHA = 0.7;
constexpr double MOVE_ROTATION = pi / 20;
constexpr double MOVE_ROTATION_DURATION = 0.2;
constexpr double BOUNCE_ROTATION = pi / 24;
constexpr double BOUNCE_ROTATION_DURATION = 0.3;
constexpr double COLLISION_ROTATION = pi / 26;

Ptr<display::Object> makePin(const Ref<Player>& player)
{
    const auto pin = make<display::Container>();
    // Centres the picture in the background: at a scale of 1, one 76 wide leaves an inset of 4
    // and, with the offset, a top of 2.
    const double inset = (pin->addChild(AppAssets::getFixed("RCGAvatarBG"))->width() - dp(AVATAR_DESIGN_SIZE)) / 2;
    pin->add<AvatarPicture>(player, AVATAR_DESIGN_SIZE)->setPosition(inset, inset + dp(AVATAR_Y_OFFSET));
    return pin;
}

/// One picture, so that its layers fade as one.
Ptr<display::Object> flattened(const Ptr<display::Object>& layers)
{
    // Whole pixels with one to spare on each side, so that soft edges are not cut off. The picture
    // is then moved to the area's corner to land where the layers were.
    const QRectF area = layers->localBounds().toAlignedRect().adjusted(-1, -1, 1, 1);
    const auto picture = make<display::Image>(display::renderToTexture(*layers, area));
    picture->setPosition(area.topLeft());
    layers->dispose();
    return picture;
}

} // namespace

RCGAvatar::RCGAvatar(display::Animator& parentClock, Ref<Player> player, bool isOpponent, int zIndex, double speed)
    : player_(std::move(player))
    , isOpponent_(isOpponent)
    , zIndex_(zIndex)
    , speed_(speed)
{
    for (display::Animator* clock : {&moveClock_, &bounceClock_, &collisionClock_})
        clock->attach(parentClock);
    addChild(isOpponent ? flattened(makePin(player_)) : makePin(player_));
    setAlpha(isOpponent ? OPPONENT_ALPHA : 1);
    // Leaning, bouncing and tilting turn the pin about this point.
    setPivot(dp(PIN_X), dp(PIN_Y));
}

void RCGAvatar::moveTo(double x, int score, RCGPhases phases, bool lean)
{
    // The score decides whether there is a move: an unchanged score returns here even if x
    // differs.
    if (std::exchange(score_, score) == score)
        return;
    bounceClock_.purge();
    if (phases.isInstant())
        return jumpTo(x);
    // An earlier move is dropped first, or two tweens would pull x towards different places.
    moveClock_.purge();
    moveClock_.tween(*this, phases.second, {.x = x, .ease = Ease::Out, .delay = phases.first});
    if (lean)
        leanAndBounce(x > this->x() ? 1 : -1, phases);
}

void RCGAvatar::jumpTo(double x)
{
    moveClock_.purge();
    setX(x);
}

void RCGAvatar::leanAndBounce(double direction, RCGPhases phases)
{
    const double bounceTime = BOUNCE_ROTATION_DURATION / speed_;
    // At speed 1 the lean takes 0.2 seconds, but gives way to the bounce in a short move: a second
    // phase of 0.4 leaves 0.4 - 0.3 = 0.1.
    const double leanTime = std::min(MOVE_ROTATION_DURATION / speed_, phases.second - bounceTime);
    moveClock_.tween(*this, leanTime,
                     {.rotation = -direction * MOVE_ROTATION, .ease = Ease::Out, .delay = phases.first});

    const double swing = direction * BOUNCE_ROTATION;
    const double step = bounceTime / 3;
    const double landing = phases.total();
    // The three swings follow one another without a gap. At speed 1 with a landing at 1.0, they
    // run from 0.9 to 1.0, back by half until 1.1, and upright at 1.2.
    bounceClock_.tween(*this, step, {.rotation = swing, .ease = Ease::Out, .delay = landing - step});
    bounceClock_.tween(*this, step, {.rotation = -swing / 2, .ease = Ease::InOut, .delay = landing});
    bounceClock_.tween(*this, step, {.rotation = 0, .ease = Ease::In, .delay = landing + step});
}

void RCGAvatar::updateCollision(const std::vector<int>& zIndexes, double duration)
{
    // With company in the place the bounce has to go, since its last swing would bring the
    // rotation back to 0 and undo the tilt.
    if (zIndexes.size() > 1)
        bounceClock_.purge();
    double target = 0;
    for (const int other : zIndexes) {
        // Each higher neighbour tilts the pin one way and each lower one the other. Among 0, 1 and
        // 2, pin 1 stays upright while pins 0 and 2 tilt by two steps in opposite directions.
        if (other != zIndex_)
            target += other > zIndex_ ? COLLISION_ROTATION : -COLLISION_ROTATION;
    }
    collisionClock_.purge();
    if (rotation() != target)
        collisionClock_.tween(*this, duration, {.rotation = target, .ease = Ease::Out});
}

} // namespace brivio
