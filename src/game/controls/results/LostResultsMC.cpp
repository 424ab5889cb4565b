/*
 * Plays a defeat or a draw: the flare and the text grow together, and then the drops fade in while
 * they slide down. play() schedules everything at once, with the drops and their sound at 0.4 +
 * 0.1 = 0.5 s and the callback at 1.0 s. The drops are made and posed in the constructor but join
 * the clip in play().
 */
#include "game/controls/results/LostResultsMC.h"

#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/results/ResultsDecorations.h"

namespace brivio {

namespace {

using display::Ease;

// Design pixels above the centre.
constexpr double DROPS_START_DY = -135;
constexpr double DROPS_END_DY = -60;

} // namespace

LostResultsMC::LostResultsMC(double width, double height, bool isDraw)
    : ResultsMC(width, height, "ResultsLostBG")
{
    flare_ = addFlare(0, 0.2);
    text_ = addCentered(ResultsAssets::getFixed(isDraw ? "ResultsDrawText" : "ResultsLostText"), center(), 0);
    drops_ = make<ResultsLostDrops>();
    drops_->centerPivot();
    drops_->setPosition(fromCenter(0, DROPS_START_DY));
    drops_->setAlpha(0);
}

void LostResultsMC::play(std::function<void()> onComplete)
{
    addChild(drops_);
    flare_->tween(TEXT_DURATION, {.scale = FLARE_SCALE, .ease = Ease::OutBack});
    text_->tween(TEXT_DURATION, {.scale = 1, .ease = Ease::OutBack});
    const double dropsStart = TEXT_DURATION + DROP_DELAY;
    after(dropsStart, [] { SoundManager::play(PlayPopUpDefeatSnd); });
    drops_->tween(DROP_DURATION,
                  {.y = fromCenter(0, DROPS_END_DY).y(), .alpha = 1, .ease = Ease::Out, .delay = dropsStart});
    if (onComplete)
        after(dropsStart + DROP_DURATION, std::move(onComplete));
}

/// The tears are not on the clip before it plays.
void LostResultsMC::onDispose()
{
    // The drops have no parent until play(), so a clip disposed of earlier has to release them
    // itself.
    drops_->dispose();
    ResultsMC::onDispose();
}

} // namespace brivio
