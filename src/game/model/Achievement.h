#pragma once

#include "game/model/Entity.h"

#include <cmath>

namespace brivio {

/// A goal: the counter of `criteria` and `miscValue` has to reach `requiredValue`.
class Achievement : public Entity {
    AMF_RECORD

    QString name;
    QString description;
    QString picto;
    QString background;
    QString criteria;
    double requiredValue = NAN;
    OptionalText miscValue;
    QString gameCenterId;
    /// The order of display and of celebration.
    int rank = 0;

    [[nodiscard]] QString toString() const override;
};

/// An achievement that the player has completed.
class PlayerAchievement : public Entity {
    AMF_RECORD

    explicit PlayerAchievement(Ref<Achievement> achievement = {});

    Ref<Achievement> achievement;

    [[nodiscard]] QString toString() const override;
};

/// One of a player's counters.
class PlayerStatCriteriaProgress : public amf::Record {
    AMF_RECORD

    explicit PlayerStatCriteriaProgress(QString criteria = {}, OptionalText miscValue = {}, double progress = NAN);

    QString criteria;
    /// The qualifier, such as a theme's id; the empty text for the criterion's plain counter.
    OptionalText miscValue;
    double progress;

    [[nodiscard]] bool counts(const QString& otherCriteria, const OptionalText& otherMiscValue) const;
    [[nodiscard]] QString toString() const override;
};

/// The achievements that a remote call has unlocked.
class AchievementsResult : public amf::Record {
    AMF_RECORD

    RefList<PlayerAchievement> playerAchievements;
};

} // namespace brivio
