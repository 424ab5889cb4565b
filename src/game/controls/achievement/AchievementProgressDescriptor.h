#pragma once

#include "game/model/Achievement.h"
#include "platform/ui/Layout.h"
#include "platform/vector/Markup.h"

namespace brivio {

/// One row of the achievements list: the name over the description, beside the badge of a completed achievement or a
/// gauge of the progress towards it.
struct AchievementProgressDescriptor {
    explicit AchievementProgressDescriptor(const Ref<Achievement>& achievement);

    /// Whole percent, not capped at 100. Nothing recorded, or a quotient that is no number, counts as 0.
    [[nodiscard]] static int progressPercent(const Achievement& achievement,
                                             const Ref<PlayerStatCriteriaProgress>& progress);

    /// Markup.
    vec::Markup name;
    ui::ObjectPtr icon;
};

} // namespace brivio
