/*
 * Tracks the week's ladder and the player's own week, which live in two cache entries, and moves
 * the player from step to step. Entering a step checks the tickets locally, asks the service, and
 * only then takes the fee and stores the new tournament. Changes to the player's week go through
 * one helper that reads, edits and puts the record back. At the week's end finishWeek comes first,
 * then startNewWeek, which replaces both entries.
 */
#include "game/data/Tournaments.h"

#include "game/App.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/SocialNetwork.h"
#include "game/data/Tickets.h"
#include "game/errors/AppError.h"
#include "game/model/Week.h"
#include "game/service/TournamentService.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Tournaments"};

Ref<TournamentGame> currentTournament()
{
    return Tournaments::currentPlayerWeek()->tournament;
}

void startPlayerWeek()
{
    // The fresh record starts at the week of the server's date and replaces the former one, with
    // its tournament and best step.
    Cache::playerWeek.put(make<PlayerTournamentWeek>(Week::getStart(ServerDate::get())));
}

void editPlayerWeek(const std::function<void(PlayerTournamentWeek&)>& change)
{
    const auto week = Tournaments::currentPlayerWeek();
    change(*week);
    Cache::playerWeek.put(week);
}

void storePlayerWeek(const Ref<PlayerTournamentWeek>& week)
{
    Cache::playerWeek.put(week);
    PlayerProfiles::updateFriendsFromTournaments(week->rankings);
    PlayerProfiles::updateSelfPlayer();
}

/// Starting a cup again after a defeat is no news.
bool entersNewCup(const TournamentStep& step)
{
    // The stored tournament must still be the one before this step. With none stored, only cup 0
    // counts as new; otherwise the step must open a cup, for example cup 1, championship 0, round
    // 0, after a tournament that was won.
    const auto previous = currentTournament();
    const bool hasEarnedIt = previous ? Tournaments::currentWeek()->tournamentIsWon(*previous) : step.cup == 0;
    return step.championship == 0 && step.round == 0 && hasEarnedIt;
}

void onStepEntered(const Callback& settled, const Ref<TournamentStep>& step, int fee, const Ref<TournamentGame>& game)
{
    GameData::consumeTickets(fee);
    // This check has to come before setCurrentTournament, which overwrites the tournament it looks
    // at.
    if (entersNewCup(*step))
        SocialNetwork::get().enterCup(step->cup);
    Tournaments::setCurrentTournament(game);
    callIfSet(settled);
    App::dispatchEventWith(AppEvent::TOURNAMENT_STEP_ENTERED, game);
}

void onEntryRefused(const Callback& settled, const Ref<BackendError>& error)
{
    const auto serverPlayer = error->errorData.record<Player>();
    // Only a shortage of tickets that comes with the server's player record is handled here; any
    // other error goes to the general handler, which is given the same callback to settle.
    if (error->code != BackendError::NOT_ENOUGH_TOURNAMENT_TICKETS || !serverPlayer)
        return AppError::getHandler({.settle = settled})(error);
    GameData::requirePlayer().setTicketBalance(serverPlayer->ticketBalance());
    // The balance was changed directly on the player, so the regeneration and its timer must be
    // rebuilt from it before the event is sent.
    Tickets::updatePlayer();
    App::dispatchEventWith(AppEvent::TICKETS_CHANGED);
    callIfSet(settled);
}

} // namespace

Ref<TournamentWeek> Tournaments::currentWeek()
{
    return Cache::week.get();
}

Ref<PlayerTournamentWeek> Tournaments::currentPlayerWeek()
{
    if (!Cache::playerWeek.get())
        startPlayerWeek();
    return Cache::playerWeek.get();
}

void Tournaments::updateWeek(const Ref<TournamentWeek>& week)
{
    const auto stored = currentWeek();
    // Only a strictly later start is held back. The same week, an earlier one, or the first one
    // ever received is stored, and null changes nothing.
    if (week && stored && week->weekStartDate > stored->weekStartDate)
        logger.info("Received new tournament week, waiting for results before caching it.");
    else if (week)
        Cache::week.put(week);
}

void Tournaments::newWeekStarted(const Ref<TournamentWeek>& week)
{
    // The week must not be null here, unlike in updateWeek.
    logger.info("{0}", week->print());
    Cache::week.put(week);
    startPlayerWeek();
}

void Tournaments::updateTournament(Callback onSuccess, FailureCallback onFailure, bool inForeground)
{
    const auto received = storingThen(storePlayerWeek, onSuccess);
    const auto failed = [received, onFailure](const Ref<BackendError>& error) {
        const auto closedWeek = error->errorData.record<PlayerTournamentWeek>();
        // A forced loss carries the closed week, which is stored along the same path as a normal
        // answer before the failure is passed on.
        if (error->code == BackendError::TOURNAMENT_LOST_FORCED && closedWeek)
            received(closedWeek);
        callIfSet(onFailure, error);
    };
    TournamentService::getPlayerWeek(received, failed, inForeground);
}

Ref<TournamentStep> Tournaments::getNextStep()
{
    const auto week = currentWeek();
    return week ? week->getStepAfter(currentTournament()) : nullptr;
}

int Tournaments::getNextStepFee()
{
    const auto week = currentWeek();
    // Without a week, the fee is that of a default-built tournament game.
    return week ? week->getFeeAfter(currentTournament()) : TournamentGame().getFee();
}

Ref<TournamentRankReward> Tournaments::getCurrentTournamentReward()
{
    const auto week = currentWeek();
    const auto game = currentTournament();
    return week && game ? week->getGameReward(*game) : nullptr;
}

void Tournaments::tryToEnterNextStep(const Callback& settled)
{
    const auto step = getNextStep();
    // With no next step, or too few tickets, no request is sent and `settled` is not called.
    if (!step)
        return;
    const int fee = getNextStepFee();
    // A free step skips the ticket check altogether.
    if (fee > 0 && !GameData::hasEnoughTickets(fee))
        return App::dispatchEventWith(AppEvent::TICKETS_MISSING, fee);
    App::dispatchEventWith(AppEvent::PREVENT_HOMESCREEN_POPUPS);
    // The step and fee are bound now, so the answer is handled with the values that were checked,
    // even if the cached week changes meanwhile.
    TournamentService::enterStep(step, std::bind_front(onStepEntered, settled, step, fee),
                                 std::bind_front(onEntryRefused, settled));
}

int Tournaments::getPlayerMedal()
{
    return getBestStep() ? currentPlayerWeek()->getBestMedal() : -1;
}

RefList<Player> Tournaments::getJostlableFriendsInChampionship(const Ref<TournamentStep>& step)
{
    const auto week = currentWeek();
    return filtered(currentPlayerWeek()->getPlayersInChampionship(step->cup, step->championship),
                    [&](const auto& player) {
                        // Until the week is known, nobody counts as having won the last cup, so
                        // only the player is left out.
                        const bool hasWonLastCup = week && week->isLastCup(PlayerProfiles::getCurrentWeekMedal(player));
                        return !player->equivalent(GameData::player) && !hasWonLastCup;
                    });
}

void Tournaments::setBestStep(const Ref<TournamentStep>& step)
{
    editPlayerWeek([&](auto& week) { week.bestStep = step; });
}

void Tournaments::setCurrentTournament(const Ref<TournamentGame>& game)
{
    editPlayerWeek([&](auto& week) { week.tournament = game; });
}

void Tournaments::wonMedal(int medal)
{
    // A medal is ignored while there is no best step, which matches getPlayerMedal answering -1
    // then.
    if (getBestStep())
        editPlayerWeek([&](auto& week) { week.wonMedal(medal); });
}

void Tournaments::finishWeek(ResultCallback<Ref<PlayerTournamentWeek>> onFinished, FailureCallback onFailure)
{
    TournamentService::finishedWeek(currentPlayerWeek()->weekStartDate, std::move(onFinished), std::move(onFailure));
}

void Tournaments::startNewWeek(Callback onStarted, FailureCallback onFailure)
{
    TournamentService::getCurrentWeek(storingThen(newWeekStarted, std::move(onStarted)), std::move(onFailure));
}

} // namespace brivio
