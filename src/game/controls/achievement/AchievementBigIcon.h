#pragma once

#include "game/model/Types.h"
#include "platform/vector/Container.h"

namespace brivio {

class Achievement;

/// An achievement's badge and pictogram, large, on the winner's crown. A drawing, to be rendered once.
class AchievementBigIcon : public vec::Container {
public:
    /// Where the badge stands on the crown, in design pixels.
    static constexpr double OFFSET_X = 86;
    static constexpr double OFFSET_Y = 73;

    /// An unknown badge or pictogram is left out, and logged.
    explicit AchievementBigIcon(const Achievement& achievement);

private:
    void addLayer(const Achievement& achievement, const QString& name, vec::Filters filters = {});
};

} // namespace brivio
