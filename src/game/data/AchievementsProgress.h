#pragma once

#include "game/model/Achievement.h"
#include "game/model/StatCriteria.h"

namespace brivio {

/// Counts what the signed-in player does, completes achievements and queues them for celebration. Its counters are
/// also the game's statistics. Nothing is sent: the backend counts for itself.
class AchievementsProgress {
public:
    static constexpr int FAVOURITE_THEMES_NUMBER = 3;

    static void init();

    /// Returns whether this has completed an achievement.
    static bool finishedTutorial();
    /// Counts the tutorial as finished and, when that completes an achievement, tells the backend.
    static void finishTutorial();
    /// The theme id is empty for a tournament turn.
    static void finishedTurn(const Ref<Turn>& turn, const QString& themeId);
    /// Once for each finished game of the player.
    static void finishedGame(const Ref<Game>& game);

    static Ref<PlayerStatCriteriaProgress> getOrCreatePlayerStatCriteriaProgress(const QString& criteria,
                                                                                 const QString& miscValue = "");
    [[nodiscard]] static double getPlayerProgress(const QString& criteria, const QString& miscValue = "");
    /// The most often chosen first.
    [[nodiscard]] static RefList<Theme> getFavouriteThemes();
};

} // namespace brivio
