/*
 * Builds a drawing from a crown and up to two layers, the badge and then the pictogram, whose
 * names are looked up among the shared assets.
 */
#include "game/controls/achievement/AchievementBigIcon.h"

#include "game/art/Art.h"
#include "game/model/Achievement.h"
#include "game/model/SharedAssets.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AchievementBigIcon"};

} // namespace

AchievementBigIcon::AchievementBigIcon(const Achievement& achievement)
{
    addChild(art::symbols().create("AchievementWonCrown"));
    addLayer(achievement, achievement.background, {vec::Filter::dropShadow(3, 45, 0x000000, 0.5, 2, 1, 3)});
    addLayer(achievement, achievement.picto);
}

void AchievementBigIcon::addLayer(const Achievement& achievement, const QString& name, vec::Filters filters)
{
    const OptionalText symbol = AchievementsSharedAssets::getAssetClass(name, true);
    // The name may be unknown to the shared assets, or its symbol missing from the art; both cases
    // skip this layer and let the next go on.
    if (!symbol || !art::symbols().contains(*symbol))
        return logger.error("Achievement {0} names an unknown picture : {1}", achievement.id, name);
    const auto layer = art::symbols().create(*symbol);
    // Both layers share one offset, so the pictogram lines up with the badge.
    layer->setPosition({OFFSET_X, OFFSET_Y});
    layer->filters = std::move(filters);
    addChild(layer);
}

} // namespace brivio
