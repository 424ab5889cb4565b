/*
 * Swings a target around its rest position in bursts, on a clock of its own. start() records the
 * rest position and books the first shake, and shake() books the next one itself. stop() breaks
 * that chain and writes the rest position back.
 */
#include "game/effect/ShakeEffect.h"

#include "game/Design.h"

namespace brivio {

ShakeEffect::ShakeEffect(const Ptr<display::Object>& target, display::Animator& parentClock,
                         const ShakeOptions& options)
    : target_(target)
    , options_(options)
{
    clock_.attach(parentClock);
    start();
}

ShakeEffect::~ShakeEffect()
{
    stop();
}

void ShakeEffect::start()
{
    const auto target = target_.lock();
    // The target is tested first, so a start without one leaves isRunning_ false and a later
    // stop() does nothing.
    if (!target || std::exchange(isRunning_, true))
        return;
    restX_ = target->x();
    clock_.after(options_.firstDelay, &ShakeEffect::shake);
}

void ShakeEffect::stop()
{
    if (!std::exchange(isRunning_, false))
        return;
    // The purge comes before the reset, or a pending tween could move the target off its rest
    // position again.
    clock_.purge();
    if (const auto target = target_.lock())
        target->setX(restX_);
}

void ShakeEffect::restart()
{
    stop();
    start();
}

void ShakeEffect::shake()
{
    const auto target = target_.lock();
    if (!target)
        return;
    const int moves = options_.movesPerShake;
    for (int move = 0; move < moves; ++move) {
        const double seconds = options_.duration / moves;
        // With 5 moves in 0.3 s, each lasts 0.06 s: right, left, right, left, then back to rest.
        const int side = move % 2 == 0 ? 1 : -1;
        clock_.tween(target, seconds,
                     {.x = move == moves - 1 ? restX_ : restX_ + side * dp(options_.distance),
                      .ease = move == 0 ? display::Ease::Out : display::Ease::InOut,
                      .delay = move * seconds});
    }
    clock_.after(options_.delay, &ShakeEffect::shake);
}

} // namespace brivio
