/*
 * Assembles a small badge from two pictures found by the achievement's art names.
 */
#include "game/controls/achievement/AchievementIcon.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/model/SharedAssets.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AchievementIcon"};

} // namespace

// The two lookups are independent, so a missing background still leaves the picture, and the other
// way round. The background goes in first, to lie underneath.
AchievementIcon::AchievementIcon(const Achievement& achievement)
{
    // An art name that the game does not know leaves its layer out.
    if (const OptionalText background = AchievementsSharedAssets::getAssetClass(achievement.background))
        addChild(SecondaryAssets::getFixed(*background));
    else
        logger.error("Unknown background {1} for the achievement {0}", achievement, achievement.background);

    // The offset goes to the picture alone, as addChild hands back the child it added; the
    // background stays at the origin.
    if (const OptionalText picto = AchievementsSharedAssets::getAssetClass(achievement.picto))
        addChild(SecondaryAssets::getFixed(*picto))->setPosition(dp(ICON_X_OFFSET), dp(ICON_Y_OFFSET));
    else
        logger.error("Unknown picto {1} for the achievement {0}", achievement, achievement.picto);
}

} // namespace brivio
