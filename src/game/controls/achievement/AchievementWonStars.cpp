/*
 * Lays out two clusters of stars from fixed tables of symbols and positions, scaled from design
 * pixels when a cluster is built.
 */
#include "game/controls/achievement/AchievementWonStars.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

#include <span>

namespace brivio {

namespace {

struct Star {
    const char* symbol;
    double x;
    double y;
};

// Positions count from the cluster's own origin. The smallest x and the smallest y are both 0,
// though in different stars, so the origin is the corner of the whole group.
constexpr std::array STARS{
    Star{"AchievementWonStar1", 63.55, 3.1},   Star{"AchievementWonStar2", 260.4, 0},
    Star{"AchievementWonStar3", 482.2, 38},    Star{"AchievementWonStar4", 32.55, 56.95},
    Star{"AchievementWonStar5", 0, 222.35},    Star{"AchievementWonStar6", 424.65, 361.2},
    Star{"AchievementWonStar7", 173.6, 432.7},
};

constexpr std::array TOP_STARS{Star{"AchievementWonTopStar1", 0, 0}, Star{"AchievementWonTopStar2", 501.9, 4.4}};

/// Each star's top-left corner at its design position.
void addStars(display::Container& cluster, std::span<const Star> stars)
{
    // Stars are added in table order, so a later one lies over an earlier one where they overlap.
    for (const Star& star : stars)
        cluster.addChild(SecondaryAssets::getFixed(star.symbol))->setPosition(dp(star.x), dp(star.y));
}

} // namespace

AchievementWonStars::AchievementWonStars()
{
    addStars(*this, STARS);
}

AchievementWonTopStars::AchievementWonTopStars()
{
    addStars(*this, TOP_STARS);
}

} // namespace brivio
