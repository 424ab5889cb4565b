#pragma once

#include "game/model/Achievement.h"

namespace brivio {

/// The achievements' definitions, and the player's completed ones, counters and unlocks still to celebrate.
class Achievements {
public:
    [[nodiscard]] static RefList<Achievement> achievements();
    [[nodiscard]] static Ref<Achievement> getAchievementById(const QString& id);
    [[nodiscard]] static RefList<Achievement> getAchievementsWith(const QString& criteria,
                                                                  const OptionalText& miscValue);
    static void updateAchievements(const RefList<Achievement>& incoming);

    [[nodiscard]] static RefList<PlayerAchievement> playerAchievements();
    /// Null when the player has not completed it.
    [[nodiscard]] static Ref<PlayerAchievement> getPlayerAchievement(const Ref<Achievement>& definition);
    static void updatePlayerAchievements(const RefList<PlayerAchievement>& incoming);
    static void cachePlayerAchievement(const Ref<PlayerAchievement>& achievement);

    [[nodiscard]] static RefList<PlayerStatCriteriaProgress> playerAchievementsProgress();
    [[nodiscard]] static Ref<PlayerStatCriteriaProgress> getProgressWith(const QString& criteria,
                                                                         const OptionalText& miscValue);
    [[nodiscard]] static Ref<PlayerStatCriteriaProgress> getProgressForAchievement(const Ref<Achievement>& definition);
    [[nodiscard]] static RefList<PlayerStatCriteriaProgress> getProgressesWith(const QString& criteria);
    /// The backend's counters win, even when they are lower.
    static void updatePlayerAchievementsProgress(const RefList<PlayerStatCriteriaProgress>& incoming);
    static void cacheProgress(const Ref<PlayerStatCriteriaProgress>& counter);

    /// Queues them by rank, except those of the tutorial and the social sign-in, which are never celebrated.
    static void unlocked(const RefList<PlayerAchievement>& achievements);
    [[nodiscard]] static int getPendingAchievementsCount();
    /// Takes it off the queue. It comes with the current definition, which is null when that is gone.
    static Ref<PlayerAchievement> getNextPending();
};

} // namespace brivio
