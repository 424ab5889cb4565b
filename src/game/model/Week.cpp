/*
 * Divides time into equal weeks counted from a configured origin.
 */
#include "game/model/Week.h"

namespace brivio {

Millis Week::getDuration(const RuleContext& context)
{
    const Millis duration{context.getInt(WEEK_DURATION)};
    // getStart divides by this value, so zero must not get through.
    if (duration <= Millis::zero())
        throw Error(QString("Invalid config value for config ") + WEEK_DURATION);
    return duration;
}

Date Week::getStart(Date date, const RuleContext& context)
{
    const Date origin{Millis(context.getInt(WEEK_OFFSET))};
    const auto duration = getDuration(context);
    // Integer division drops the partial week: origin 3, duration 7 and date 20 give 3 + 2 * 7 =
    // 17.
    return origin + (date - origin) / duration * duration;
}

Date Week::getEnd(Date date, const RuleContext& context)
{
    return getStart(date, context) + getDuration(context) - Millis(1);
}

bool Week::areSame(OptionalDate a, OptionalDate b, const RuleContext& context)
{
    // A missing date matches nothing, not even another missing one.
    return a && b && (a == b || getStart(*a, context) == getStart(*b, context));
}

} // namespace brivio
