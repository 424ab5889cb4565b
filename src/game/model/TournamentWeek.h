#pragma once

#include "game/model/Entity.h"
#include "game/model/RuleContext.h"
#include "game/model/TournamentCup.h"
#include "game/model/TournamentStep.h"

namespace brivio {

/// The week's ladder. Every lookup gives null for a step that is not on it. A cup's medal has the cup's index.
class TournamentWeek : public Entity {
    AMF_RECORD

    OptionalDate weekStartDate;
    RefList<TournamentCup> cups;

    [[nodiscard]] int getCupsNumber() const { return static_cast<int>(cups.size()); }
    [[nodiscard]] Ref<TournamentCup> getCup(int index) const { return itemAt(cups, index); }
    [[nodiscard]] bool isLastCup(int index) const { return index >= 0 && index == getCupsNumber() - 1; }
    [[nodiscard]] Ref<TournamentCup> getCupFromStep(const Ref<TournamentStep>& step) const;
    [[nodiscard]] Ref<TournamentChampionship> getChampionshipFromStep(const Ref<TournamentStep>& step) const;
    [[nodiscard]] Ref<TournamentRound> getRoundFromStep(const Ref<TournamentStep>& step) const;

    /// After no step comes the first; after the very last, the last cup starts again.
    [[nodiscard]] Ref<TournamentStep> getNextStep(const Ref<TournamentStep>& step) const;
    [[nodiscard]] bool isLastStepOfCup(const Ref<TournamentStep>& step) const;
    [[nodiscard]] bool isLastStepOfWeek(const Ref<TournamentStep>& step) const;
    [[nodiscard]] static Ref<TournamentStep> getFirstStepOfChampionship(const Ref<TournamentStep>& step);
    [[nodiscard]] static Ref<TournamentStep> getFirstStepOfCup(const Ref<TournamentStep>& step);

    [[nodiscard]] Ref<TournamentRankReward> getRankReward(const Ref<TournamentStep>& step, int place) const;
    /// The reward of the game's first player. An unfinished game takes the last one.
    [[nodiscard]] Ref<TournamentRankReward> getGameReward(const TournamentGame&,
                                                          const RuleContext& = gameContext()) const;
    [[nodiscard]] static Ref<TournamentRankReward> getRewardForCup(const Ref<TournamentCup>& cup);
    /// No other place of the round pays less and yet something.
    [[nodiscard]] bool isLowestCoinsReward(const Ref<TournamentStep>& step, int place) const;
    [[nodiscard]] bool tournamentIsWon(const TournamentGame&, const RuleContext& = gameContext()) const;

    // What the player enters next and its fee in tickets, given the last game entered this week or null.
    [[nodiscard]] Ref<TournamentStep> getStepAfter(const Ref<TournamentGame>&,
                                                   const RuleContext& = gameContext()) const;
    [[nodiscard]] int getFeeAfter(const Ref<TournamentGame>&, const RuleContext& = gameContext()) const;

    // These two give -1 for no medal.
    [[nodiscard]] int getMedalWonWhenWinningStep(const Ref<TournamentStep>& step) const;
    [[nodiscard]] int getMedalWonFromBestStep(const Ref<TournamentStep>& bestStep) const;
    [[nodiscard]] QString getMedalName(int cupIndex) const;

    /// The whole ladder, for the log.
    [[nodiscard]] QString print() const;
};

} // namespace brivio
