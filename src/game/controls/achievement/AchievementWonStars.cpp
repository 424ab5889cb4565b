#include "game/controls/achievement/AchievementWonStars.h"

#include "game/assets/Assets.h"
#include "game/controls/results/ResultsClip.h"

namespace brivio {

namespace {

constexpr std::array STARS{
    Decoration{"AchievementWonStar1", 63.55, 3.1},   Decoration{"AchievementWonStar2", 260.4, 0},
    Decoration{"AchievementWonStar3", 482.2, 38},    Decoration{"AchievementWonStar4", 32.55, 56.95},
    Decoration{"AchievementWonStar5", 0, 222.35},    Decoration{"AchievementWonStar6", 424.65, 361.2},
    Decoration{"AchievementWonStar7", 173.6, 432.7},
};

constexpr std::array TOP_STARS{Decoration{"AchievementWonTopStar1", 0, 0},
                               Decoration{"AchievementWonTopStar2", 501.9, 4.4}};

Ptr<display::Image> secondaryPicture(const QString& symbol)
{
    return SecondaryAssets::getFixed(symbol);
}

} // namespace

AchievementWonStars::AchievementWonStars()
{
    addDecorations(*this, STARS, secondaryPicture);
}

AchievementWonTopStars::AchievementWonTopStars()
{
    addDecorations(*this, TOP_STARS, secondaryPicture);
}

} // namespace brivio
