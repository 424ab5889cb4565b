#pragma once

#include "game/model/Achievement.h"
#include "platform/display/Container.h"

namespace brivio {

/// A completed achievement's small badge: its level's background with its picture over it.
class AchievementIcon : public display::Container {
public:
    // Design pixels.
    static constexpr double ICON_X_OFFSET = 1.5;
    static constexpr double ICON_Y_OFFSET = 1.5;

    explicit AchievementIcon(const Achievement& achievement);
};

} // namespace brivio
