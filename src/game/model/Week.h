#pragma once

#include "game/model/RuleContext.h"

namespace brivio {

/// The calendar of tournament weeks.
class Week {
public:
    static constexpr auto WEEK_DURATION = "WEEK_DURATION";
    static constexpr auto WEEK_OFFSET = "WEEK_OFFSET";

    [[nodiscard]] static Millis getDuration(const RuleContext& = gameContext());
    [[nodiscard]] static Date getStart(Date date, const RuleContext& = gameContext());
    /// The last millisecond of the week.
    [[nodiscard]] static Date getEnd(Date date, const RuleContext& = gameContext());
    [[nodiscard]] static bool areSame(OptionalDate a, OptionalDate b, const RuleContext& = gameContext());
};

} // namespace brivio
