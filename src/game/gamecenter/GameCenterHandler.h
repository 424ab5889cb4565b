#pragma once

#include "game/model/Achievement.h"

namespace brivio {

/// Mirrors the achievements' progress to the game service. Every failure there is silent.
class GameCenterHandler {
public:
    static void init();
    static void reportAchievementProgress(const Ref<Achievement>& achievement,
                                          const Ref<PlayerStatCriteriaProgress>& counter, bool completes);
};

} // namespace brivio
