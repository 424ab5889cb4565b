/*
 * Runs the player's tournament over the backend: entering a step, announcing the start, saving the
 * turn and reading or closing weeks. Turns pass the same ownership check and use the same argument
 * order as in GameService, but here the save blocks and has its own time limit.
 */
#include "game/service/TournamentService.h"

#include "game/backend/ServerDate.h"
#include "game/errors/AppError.h"
#include "game/request/RequestManager.h"

namespace brivio {

void TournamentService::enterStep(const Ref<TournamentStep>& step, ResultCallback<Ref<TournamentGame>> onSuccess,
                                  FailureCallback onFailure)
{
    // The whole step is sent, not just its id, together with the current server date.
    ask({SERVICE, "enterStep"}, {step, ServerDate::get()}, onSuccess, onFailure);
}

void TournamentService::startedTournament(Callback onSuccess, FailureCallback onFailure)
{
    tell({SERVICE, "startedTournament"}, {}, onSuccess, onFailure);
}

void TournamentService::saveTurn(const Ref<Turn>& turn, const FirstTimeAnswers& firstTimeAnswers, Callback onSuccess,
                                 FailureCallback onRefused)
{
    if (!turn)
        throw AppError("Nothing to save !");
    if (const auto refusal = refuseForeignTurn(*turn))
        throw Error(*refusal);
    // Only the code for a finished tournament reaches onRefused; other errors are not passed to
    // the caller.
    const auto onFailure = [onRefused = std::move(onRefused)](const Ref<BackendError>& error) {
        if (error->code == BackendError::TOURNAMENT_ALREADY_FINISHED)
            callIfSet(onRefused, error);
    };
    tell({SERVICE, "saveTurn", Queue::Foreground, Handler::Blocking, SAVE_TURN_TIME_OUT},
         turnArguments(*turn, firstTimeAnswers), onSuccess, onFailure);
}

void TournamentService::getPlayerWeek(PlayerWeekCallback onSuccess, FailureCallback onFailure, bool inForeground)
{
    const Queue queue = inForeground ? Queue::ForegroundCancellable : Queue::BackgroundCancellable;
    // Left without a value on purpose, so that no particular week is named.
    const OptionalDate currentWeek;
    ask({SERVICE, "getPlayerWeek", queue, Handler::Request, NO_TIMEOUT}, {currentWeek}, onSuccess, onFailure);
}

void TournamentService::finishedWeek(OptionalDate weekStart, PlayerWeekCallback onSuccess, FailureCallback onFailure)
{
    // Cancelling comes before ask, or the new request could be cancelled with the rest.
    RequestManager::cancelAllForegroundRequests();
    ask({SERVICE, "finishedWeek"}, {weekStart}, onSuccess, onFailure);
}

void TournamentService::getCurrentWeek(ResultCallback<Ref<TournamentWeek>> onSuccess, FailureCallback onFailure)
{
    ask({SERVICE, "getCurrentWeek"}, {}, onSuccess, onFailure);
}

} // namespace brivio
