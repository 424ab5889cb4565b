#pragma once

#include "game/model/AvatarLook.h"
#include "game/model/ChallengeGame.h"

#include <cmath>

namespace brivio {

/// A player's statistics, or only the summary that avatars need.
class PlayerProfileResult : public amf::Record {
    AMF_RECORD

    /// A placeholder, made before anything is known.
    bool isEmpty = false;
    QString playerId;
    AvatarLook playerAvatar;
    int eloRating = 0;
    /// One count per cup.
    std::vector<int> medalsStats;
    /// Milliseconds.
    double bestTime = NAN;
    double averageTime = NAN;
    int gamesPlayed = 0;
    int headsupWon = 0;
    int headsupLost = 0;
    int challengesWon = 0;
    int challengesLost = 0;
    int winStreakRecord = 0;
    /// Won and lost, per category.
    std::vector<std::vector<int>> categoriesStats;
    double timeoutPercentage = NAN;
    int globalRank = 0;
    int totalNumPlayers = 0;
    RefList<ChallengeGame> challenges;
    /// The cup whose medal was won in `tournamentWeek`, or -1.
    int tournamentWeekMedal = 0;
    OptionalDate tournamentWeek;

    [[nodiscard]] bool isComplete() const;
    /// Always the same record, with this profile's id and avatar.
    [[nodiscard]] Ref<Player> player();
    void setAvatar(const Player& source);

private:
    Ref<Player> player_;
};

/// One place of the global ranking, counted from 0, with the players who share it.
class GlobalRank : public amf::Record {
    AMF_RECORD

    int rank = 0;
    RefList<Player> players;
    RefList<PlayerProfileResult> profilesResults;
};

} // namespace brivio
