/*
 * Offers the weekly tournament to the game as remote methods. They turn wire values into store
 * values and back, and leave the play itself to the tournaments functions. Answers about a
 * player's week go through present, which joins the stored week with its last game and the
 * friends' results.
 */
#include "game/model/Week.h"
#include "server/play/Tournaments.h"
#include "server/services/Checks.h"
#include "server/services/Services.h"
#include "server/store/Presenter.h"

namespace brivio::server {

namespace {

Ref<PlayerTournamentWeek> present(Call& call, const WeekRow& row)
{
    auto week = make<PlayerTournamentWeek>();
    week->weekStartDate = row.start;
    week->bestStep = toRecord(row.bestStep);
    week->wonMedals = row.medals;
    // Before the first game of the week there is none, and the tournament stays unset.
    if (const auto game = tournaments::lastGame(call, row))
        week->tournament = Presenter(call).tournament(*game);
    for (const Account& each : accounts::friendsOf(call, call.playerId)) {
        // Friends without a step in that same week are left out of the rankings. Each friend costs
        // a load of their week.
        if (const Step step = weeks::load(call, each, row.start).bestStep; !step.empty())
            week->rankings.push_back(make<FriendTournamentRankingResult>(each.publicRecord(), toRecord(step)));
    }
    return week;
}

Ref<TournamentGame> enterStep(Call& call, const Ref<TournamentStep>& step, Date date)
{
    return Presenter(call).tournament(tournaments::enter(call, call.playerId, toStep(step), date));
}

void startedTournament(Call& call)
{
    auto game = tournaments::lastGame(call, tournaments::currentWeek(call, call.playerId));
    // A finished game is refused like a missing one, so only a game still open can be marked as
    // started.
    require(game && !game->finishedAt, BackendError::NO_CURRENT_TOURNAMENT);
    game->isStarted = true;
    games::save(call, *game);
}

void playTurn(Call& call, GameRow& game, int seat, const Run& run)
{
    // Checked before the run is played: a game of another mode must not be moved on by tournament
    // rules, and a tournament game has one seat, number 0.
    require(game.mode == Mode::Tournament && seat == 0, BackendError::REQUEST_NOT_ALLOWED);
    tournaments::play(call, game, run);
}

// The return type is the general value because the answer is either the week or an error that
// carries the week.
amf::Value getPlayerWeek(Call& call, OptionalDate)
{
    const WeekRow week = tournaments::currentWeek(call, call.playerId);
    // Returned, not thrown: the loss must be kept.
    if (tournaments::loseAbandoned(call, week))
        return make<BackendError>(BackendError::TOURNAMENT_LOST_FORCED, present(call, week));
    return present(call, week);
}

Ref<PlayerTournamentWeek> finishedWeek(Call& call, Date start)
{
    // The date is brought to its week's start first, so the row is looked for under the same key
    // that currentWeek and the ladder go by.
    return present(call, tournaments::closeWeek(call, call.playerId, Week::getStart(start, call)));
}

Ref<TournamentWeek> getCurrentWeek(Call& call)
{
    return call.ladder().week(Week::getStart(call.now(), call));
}

} // namespace

Service tournamentService()
{
    return {
        method<enterStep>("enterStep", Access::SignedIn, Effect::Writes),
        method<startedTournament>("startedTournament", Access::SignedIn, Effect::Writes),
        method<saveTurn<playTurn>>("saveTurn", Access::Report),
        method<getPlayerWeek>("getPlayerWeek"),
        method<finishedWeek>("finishedWeek"),
        method<getCurrentWeek>("getCurrentWeek"),
    };
}

} // namespace brivio::server
