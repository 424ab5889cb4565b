#pragma once

#include "game/model/Achievement.h"
#include "platform/vector/Container.h"

namespace brivio {

/// The large badge of an achievement, as vector art: a crown with the level's background and the picture over it.
/// It is drawn into a texture of its own where it is shown.
class AchievementBigIcon : public vec::Container {
public:
    // Design pixels from the crown's origin.
    static constexpr double OFFSET_X = 86;
    static constexpr double OFFSET_Y = 73;

    explicit AchievementBigIcon(const Achievement& achievement);

private:
    void addLayer(const QString& name, const Achievement& achievement, vec::Filters filters = {});
};

} // namespace brivio
