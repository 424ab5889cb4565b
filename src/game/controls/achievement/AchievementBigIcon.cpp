#include "game/controls/achievement/AchievementBigIcon.h"

#include "game/art/Art.h"
#include "game/model/SharedAssets.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AchievementBigIcon"};

} // namespace

AchievementBigIcon::AchievementBigIcon(const Achievement& achievement)
{
    addChild(art::symbols().create("AchievementWonCrown"));
    addLayer(achievement.background, achievement, {vec::Filter::dropShadow(3, 45, 0x000000, 0.5, 2, 1, 3)});
    addLayer(achievement.picto, achievement);
}

void AchievementBigIcon::addLayer(const QString& name, const Achievement& achievement, vec::Filters filters)
{
    const OptionalText symbol = AchievementsSharedAssets::getAssetClass(name, true);
    if (!symbol) {
        logger.error("Unknown art {1} for the achievement {0}", achievement, name);
        return;
    }
    const auto layer = art::symbols().create(*symbol);
    layer->setPosition({OFFSET_X, OFFSET_Y});
    layer->filters = std::move(filters);
    addChild(layer);
}

} // namespace brivio
