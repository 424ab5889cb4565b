/*
 * Turns an achievement into what its row in a list shows: marked-up text and an icon. A completed
 * achievement gets its badge, and progress is not looked at. Any other gets a gauge, fed by
 * progressPercent, which rounds and cleans up the raw quotient that share computes.
 */
#include "game/controls/achievement/AchievementProgressDescriptor.h"

#include "game/controls/achievement/AchievementIcon.h"
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/data/Achievements.h"
#include "game/localization/OwnMarkup.h"
#include "game/model/SharedAssets.h"
#include "game/model/StatCriteria.h"
#include "game/theme/LabelsTheme.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AchievementProgressDescriptor"};

// The result is in percent and may be fractional, above 100, or not finite when the required value
// is 0.
double share(StatProgressType type, double progress, double requiredValue)
{
    switch (type) {
    case StatProgressType::ACCUMULATE:
    // 30 out of a required 40 gives 75. For the lowest kind the quotient is turned over: a best of
    // 25 against a required 20 gives 80.
    case StatProgressType::HIGHEST: return progress * 100 / requiredValue;
    // Lower is better. A counter that has recorded nothing yet holds a negative value.
    case StatProgressType::LOWEST: return progress > 0 ? requiredValue * 100 / progress : 0;
    case StatProgressType::SET:
    case StatProgressType::ONESHOT: return 0;
    }
    return 0;
}

} // namespace

AchievementProgressDescriptor::AchievementProgressDescriptor(const Ref<Achievement>& achievement)
    : name(LabelsTheme::getAchievementDescriptionHTMLText(vec::OwnMarkup::nameOf(*achievement),
                                                          vec::OwnMarkup::descriptionOf(*achievement)))
{
    if (Achievements::getPlayerAchievement(achievement)) {
        icon = make<AchievementIcon>(*achievement);
        return;
    }
    const int percent = progressPercent(*achievement, Achievements::getProgressForAchievement(achievement));
    // The gauge takes a fraction and the text a whole number, so 75 is passed as 0.75 and as "75".
    // Dividing by 100.0 keeps the fraction.
    icon = make<ProfileStatDisplayer>(QString(), percent / 100.0, QString::number(percent), "%",
                                      static_cast<QRgb>(AchievementsSharedAssets::getColor(achievement->background)));
}

int AchievementProgressDescriptor::progressPercent(const Achievement& achievement,
                                                   const Ref<PlayerStatCriteriaProgress>& progress)
{
    if (!progress)
        return 0;
    const StatProgressType type = StatCriteria::progressType(achievement.criteria);
    // Only logged; the share of such a progress is 0.
    if (type == StatProgressType::ONESHOT)
        logger.error("A one-shot progress without its completed achievement : {0}", achievement);
    // Rounded down, so that 99.9 shows as 99 and not as a finished 100.
    const double percent = std::floor(share(type, progress->progress, achievement.requiredValue));
    // The finite check comes before the conversion, as infinity and NaN have no integer value.
    return std::isfinite(percent) && percent > 0 ? toInt(percent) : 0;
}

} // namespace brivio
