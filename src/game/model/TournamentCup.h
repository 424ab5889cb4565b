#pragma once

#include "game/model/Types.h"
#include "platform/amf/Record.h"

namespace brivio {

// A cup holds championships, a championship rounds, and a round one reward for each place. Colours are 0xRRGGBB.
// Every lookup by index gives null outside its list.

class TournamentRankReward : public amf::Record {
    AMF_RECORD

    static constexpr auto NEXT_ROUND = "NS";
    static constexpr auto REPLAY_FREE = "RF";
    /// The championship starts again. An unknown code does the same.
    static constexpr auto NOTHING = "N";

    explicit TournamentRankReward(int coins = 0, QString behavior = {});

    int coins;
    QString behavior;

    [[nodiscard]] bool isNextRound() const { return behavior == NEXT_ROUND; }
    [[nodiscard]] bool isReplayFree() const { return behavior == REPLAY_FREE; }
    [[nodiscard]] bool isNothing() const { return !isNextRound() && !isReplayFree(); }
    [[nodiscard]] QString toString() const override;
};

class TournamentRound : public amf::Record {
    AMF_RECORD

    QString title;
    /// 0 or below stands for the championship's colour.
    int titleColor = 0;
    QString subtitle;
    int subtitleColor = 0;
    QStringList themesIds;
    std::vector<int> questionDiffSequence;
    int numPlayers = 0;
    int opponentsPoolSize = 0;
    RefList<TournamentRankReward> rewards;

    /// No place, or one beyond the list, takes the last reward.
    [[nodiscard]] Ref<TournamentRankReward> getReward(int place) const;
    [[nodiscard]] Ref<TournamentRankReward> getRewardForNextRound() const;
    [[nodiscard]] QString toString() const override;
};

class TournamentChampionship : public amf::Record {
    AMF_RECORD

    QString title;
    int titleColor = 0;
    RefList<TournamentRound> rounds;

    [[nodiscard]] int getNumRounds() const { return static_cast<int>(rounds.size()); }
    [[nodiscard]] Ref<TournamentRound> getRound(int index) const { return itemAt(rounds, index); }
    [[nodiscard]] Ref<TournamentRound> getLastRound() const { return getRound(getNumRounds() - 1); }
    [[nodiscard]] bool isLastRound(int index) const { return index >= 0 && index == getNumRounds() - 1; }
    [[nodiscard]] bool hasMultipleRounds() const { return getNumRounds() > 1; }
};

class TournamentCup : public amf::Record {
    AMF_RECORD

    QString name;
    QString medalName;
    RefList<TournamentChampionship> championships;

    [[nodiscard]] int getChampsNumber() const { return static_cast<int>(championships.size()); }
    [[nodiscard]] Ref<TournamentChampionship> getChampionship(int index) const { return itemAt(championships, index); }
    [[nodiscard]] Ref<TournamentChampionship> getLastChampionship() const;
    [[nodiscard]] bool isLastChampionship(int index) const { return index >= 0 && index == getChampsNumber() - 1; }
};

} // namespace brivio
