#pragma once

#include "game/model/Achievement.h"
#include "game/model/RuleContext.h"

namespace brivio {

/// Counts what one player does, and completes the achievements that this earns. The device and the server both count
// with it, so that they agree.
class AchievementTracker {
public:
    using ProgressListener =
        std::function<void(const Ref<Achievement>&, const Ref<PlayerStatCriteriaProgress>&, bool completes)>;

    explicit AchievementTracker(const RuleContext& context = gameContext());

    // Fill these three first; read the last two back afterwards.
    RefList<Achievement> definitions;
    RefList<PlayerAchievement> completed;
    RefList<PlayerStatCriteriaProgress> counters;
    /// What this tracker has completed, in order.
    RefList<PlayerAchievement> unlocked;
    /// Hears of every achievement not yet owned whose counter has changed.
    ProgressListener onProgress;

    /// The theme id is empty for a tournament turn.
    void finishedTurn(const Turn& turn, const QString& themeId);
    /// The week may be null; only tournament games need it.
    void finishedGame(const Game& game, const Ref<Player>& player, const TournamentWeek* week);
    void invitedFriends(const QStringList& socialIds);

    void updateCriteria(const QString& criteria, double value, const QString& miscValue = "");
    Ref<PlayerStatCriteriaProgress> getOrCreateCounter(const QString& criteria, const QString& miscValue = "");

private:
    [[nodiscard]] Ref<PlayerStatCriteriaProgress> findCounter(const QString& criteria, const QString& miscValue) const;
    [[nodiscard]] bool owns(const Ref<Achievement>& definition) const;
    /// A marker is a counter that only records that its qualifier was seen. Returns whether it is new.
    bool mark(const QString& criteria, const QString& miscValue);
    void completeAchievement(const Ref<Achievement>& definition);
    void countNewOpponents(const Game& game, const Ref<Player>& player);
    void countWin(const TwoPlayersGame& game);
    void countTournament(const TournamentGame& game, const TournamentWeek* week);

    const RuleContext& context_;
};

} // namespace brivio
