/*
 * Bursts the retry text and stars out of a flare: the constructor adds the pieces at scale 0, and
 * play() starts the sound and grows them together over the same duration.
 */
#include "game/controls/results/RetryResultsMC.h"

#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/results/ResultsDecorations.h"

namespace brivio {

namespace {

using display::Ease;

constexpr double DURATION = 0.4;

} // namespace

// The members are initialised in the order of their declaration, which is thus the order of the
// children too: flare, text, stars.
RetryResultsMC::RetryResultsMC(double width, double height)
    : ResultsMC(width, height, "ResultsRetryBG")
    , flare_(addFlare(90, 0.7))
    , text_(addCentered(ResultsAssets::getFixed("ResultsRetryText"), center(), 0))
    , stars_(addCentered(make<ResultsWonStars>(), center(), 0))
{
}

void RetryResultsMC::play(std::function<void()> onComplete)
{
    SoundManager::play(ResultsRetrySnd);
    flare_->tween(DURATION, {.scale = 16, .ease = Ease::OutBack});
    for (const auto& piece : {ui::ObjectPtr(text_), ui::ObjectPtr(stars_)})
        piece->tween(DURATION, {.scale = 1, .ease = Ease::OutBack});
    if (onComplete)
        after(DURATION, std::move(onComplete));
}

} // namespace brivio
