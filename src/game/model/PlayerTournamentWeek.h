#pragma once

#include "game/model/TournamentGame.h"

namespace brivio {

/// The step that a friend has reached.
class FriendTournamentRankingResult : public amf::Record {
    AMF_RECORD

    explicit FriendTournamentRankingResult(Ref<Player> player = {}, Ref<TournamentStep> step = {});

    Ref<Player> player;
    Ref<TournamentStep> step;

    [[nodiscard]] bool isPlayingCup(int cup) const { return step && step->cup == cup; }
    [[nodiscard]] bool isPlayingChampionship(int cup, int championship) const;
};

/// How far a player has come in one week.
class PlayerTournamentWeek : public amf::Record {
    AMF_RECORD

    static constexpr int MEDAL_COUNT = 3;

    explicit PlayerTournamentWeek(OptionalDate weekStartDate = {});

    OptionalDate weekStartDate;
    /// The game of the step entered last.
    Ref<TournamentGame> tournament;
    /// The highest step won.
    Ref<TournamentStep> bestStep = TournamentStep::getDefault();
    bool hasSeenResults = false;
    std::vector<int> wonMedals{0, 0, 0};
    RefList<FriendTournamentRankingResult> rankings;

    [[nodiscard]] RefList<Player> getPlayersInCup(int cup) const;
    [[nodiscard]] RefList<Player> getPlayersInChampionship(int cup, int championship) const;
    /// -1 for none.
    [[nodiscard]] int getBestMedal() const;
    [[nodiscard]] bool hasWonAllMedals() const { return getBestMedal() == MEDAL_COUNT - 1; }
    [[nodiscard]] QString toString() const override;

    /// Only the latest kind of medal keeps a count. A medal that does not exist is ignored.
    void wonMedal(int medal);
};

} // namespace brivio
