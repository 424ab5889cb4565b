/*
 * Gives the achievement records their log texts and decides which counter an achievement looks at.
 */
#include "game/model/Achievement.h"

namespace brivio {

QString Achievement::toString() const
{
    return runtime::format("<Achievement[{0}, {1}]>", name, id);
}

PlayerAchievement::PlayerAchievement(Ref<Achievement> achievement)
    : achievement(std::move(achievement))
{
}

QString PlayerAchievement::toString() const
{
    // The reference may be null, as it is in a default-made record.
    return runtime::format("<PlayerAchievement[{0}]>", achievement ? achievement->name : "null");
}

PlayerStatCriteriaProgress::PlayerStatCriteriaProgress(QString criteria, OptionalText miscValue, double progress)
    : criteria(std::move(criteria))
    , miscValue(std::move(miscValue))
    , progress(progress)
{
}

// Criteria and qualifier both have to match, so progress on a criterion under one theme's id does
// not touch its plain counter or another theme's.
bool PlayerStatCriteriaProgress::counts(const QString& otherCriteria, const OptionalText& otherMiscValue) const
{
    return criteria == otherCriteria && miscValue == otherMiscValue;
}

QString PlayerStatCriteriaProgress::toString() const
{
    return runtime::format("<PlayerStatCriteriaProgress[{0}, {1}, {2}]>", criteria, miscValue, progress);
}

} // namespace brivio
