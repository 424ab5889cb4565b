#pragma once

#include "game/model/BackendError.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/TournamentWeek.h"

namespace brivio {

/// The week's ladder, and how far the signed-in player has come on it.
class Tournaments {
public:
    /// Null until the first app update.
    [[nodiscard]] static Ref<TournamentWeek> currentWeek();
    /// Never null.
    [[nodiscard]] static Ref<PlayerTournamentWeek> currentPlayerWeek();

    /// Ignores a later week, which is taken up only after the last one's results, through newWeekStarted.
    static void updateWeek(const Ref<TournamentWeek>& week);
    static void newWeekStarted(const Ref<TournamentWeek>& week);
    /// TOURNAMENT_LOST_FORCED also brings the player's week, so it calls both callbacks, success first.
    static void updateTournament(Callback onSuccess, FailureCallback onFailure, bool inForeground);

    [[nodiscard]] static Ref<TournamentStep> getNextStep();
    /// In tickets.
    [[nodiscard]] static int getNextStepFee();
    /// Null until the player has played this week.
    [[nodiscard]] static Ref<TournamentRankReward> getCurrentTournamentReward();
    /// Ends in the tournament flow, or in the tickets window when the fee cannot be paid.
    /// `settled` runs once the server has answered, before the tournament flow starts.
    static void tryToEnterNextStep(const Callback& settled = {});

    [[nodiscard]] static Ref<TournamentStep> getBestStep() { return currentPlayerWeek()->bestStep; }
    /// -1 for none.
    [[nodiscard]] static int getPlayerMedal();
    /// The friends in this step's championship who have not won the last cup yet.
    [[nodiscard]] static RefList<Player> getJostlableFriendsInChampionship(const Ref<TournamentStep>& step);
    static void setBestStep(const Ref<TournamentStep>& step);
    static void setCurrentTournament(const Ref<TournamentGame>& game);
    static void wonMedal(int medal);

    /// Tells the backend that the player has seen the current week's end; answers the player's week as it ended.
    /// Goes first: the foreground calls before it are cancelled.
    static void finishWeek(ResultCallback<Ref<PlayerTournamentWeek>> onFinished, FailureCallback onFailure);
    /// Fetches the week that follows and takes it up.
    static void startNewWeek(Callback onStarted, FailureCallback onFailure);
};

} // namespace brivio
