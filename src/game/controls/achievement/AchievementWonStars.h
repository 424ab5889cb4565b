#pragma once

#include "platform/display/Container.h"

namespace brivio {

/// The stars around a won achievement's icon.
class AchievementWonStars : public display::Container {
public:
    AchievementWonStars();
};

/// The two stars at the top of the achievement-won screen.
class AchievementWonTopStars : public display::Container {
public:
    AchievementWonTopStars();
};

} // namespace brivio
