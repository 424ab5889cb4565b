#pragma once

#include "game/model/PlayerTournamentWeek.h"
#include "game/model/TournamentWeek.h"
#include "game/service/GameService.h"

namespace brivio {

class TournamentService : BackendService {
public:
    using PlayerWeekCallback = ResultCallback<Ref<PlayerTournamentWeek>>;

    static void enterStep(const Ref<TournamentStep>& step, ResultCallback<Ref<TournamentGame>> onSuccess,
                          FailureCallback onFailure);
    /// Tells that the player has the questions and starts to play.
    static void startedTournament(Callback onSuccess, FailureCallback onFailure);
    /// The user is asked to retry until the turn is saved, or refused because its round is over.
    static void saveTurn(const Ref<Turn>& turn, const FirstTimeAnswers& firstTimeAnswers, Callback onSuccess,
                         FailureCallback onRefused = {});
    /// The player's current week.
    static void getPlayerWeek(PlayerWeekCallback onSuccess, FailureCallback onFailure, bool inForeground);
    /// Goes first: the foreground calls before it are cancelled.
    static void finishedWeek(OptionalDate weekStart, PlayerWeekCallback onSuccess, FailureCallback onFailure);
    static void getCurrentWeek(ResultCallback<Ref<TournamentWeek>> onSuccess, FailureCallback onFailure);

private:
    static constexpr auto SERVICE = "TournamentService";
    static constexpr double SAVE_TURN_TIME_OUT = 60;
};

} // namespace brivio
