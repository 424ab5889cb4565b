#include "game/controls/results/RetryResultsMC.h"

#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"

namespace brivio {

namespace {

using display::Ease;

constexpr double DURATION = 0.4;

constexpr std::array WON_STARS{
    Decoration{"ResultsWonStars1", 188, 0},         Decoration{"ResultsWonStars2", 491.25, 6.05},
    Decoration{"ResultsWonStars3", 88.1, 116.7},    Decoration{"ResultsWonStars4", 252.9, 152.1},
    Decoration{"ResultsWonStars5", 445.75, 126.25}, Decoration{"ResultsWonStars6", 552.5, 177.95},
    Decoration{"ResultsWonStars7", 0, 210.7},       Decoration{"ResultsWonStars8", 417.95, 345.75},
    Decoration{"ResultsWonStars9", 173.6, 391.05},
};

constexpr std::array WON_DROPS{
    Decoration{"ResultsWonDrop1", 457.95, 0},      Decoration{"ResultsWonDrop2", 0, 164.1},
    Decoration{"ResultsWonDrop3", 387.35, 298.4},  Decoration{"ResultsWonDrop4", 144.5, 358.65},
    Decoration{"ResultsWonDrop5", 334.65, 519.55}, Decoration{"ResultsWonDrop6", 103.4, 549.15},
    Decoration{"ResultsWonDrop7", 466.4, 574.6},   Decoration{"ResultsWonDrop8", 4.95, 697},
    Decoration{"ResultsWonDrop9", 467.15, 725.9},
};

Ptr<display::Image> resultsPicture(const QString& symbol)
{
    return ResultsAssets::getFixed(symbol);
}

} // namespace

Ptr<display::Container> makeWonStars()
{
    auto stars = make<display::Container>();
    addDecorations(*stars, WON_STARS, resultsPicture);
    return stars;
}

Ptr<display::Container> makeWonDrops()
{
    auto drops = make<display::Container>();
    addDecorations(*drops, WON_DROPS, resultsPicture);
    return drops;
}

RetryResultsMC::RetryResultsMC(double width, double height)
    : ResultsClip(width, height, "ResultsRetryBG")
    , flare_(addFlare(90, 0.7))
    , text_(addCentred(ResultsAssets::getFixed("ResultsRetryText"), centre()))
    , stars_(addCentred(makeWonStars(), centre()))
{
}

void RetryResultsMC::play(Callback onComplete)
{
    SoundManager::play(ResultsRetrySnd);
    flare_->tween(DURATION, {.scale = 16, .ease = Ease::OutBack});
    for (const auto& piece : {ui::ObjectPtr(text_), ui::ObjectPtr(stars_)})
        piece->tween(DURATION, {.scale = 1, .ease = Ease::OutBack});
    completeAfter(DURATION, std::move(onComplete));
}

} // namespace brivio
