/*
 * Runs a player's weekly ladder: entering a step, playing its game, and closing a game or a week.
 * Entering checks the step, takes the fee and records the opponents' turns at once, so that the
 * game only waits for the player in seat 0. Playing ranks that game and then books coins, rating
 * and medals through one Ledger. The week row points to the last game, and both entering and
 * playing go by it.
 */
#include "server/play/Tournaments.h"

#include "game/model/StatCriteria.h"
#include "game/model/Week.h"
#include "server/Refusal.h"
#include "server/play/House.h"
#include "server/store/Asked.h"
#include "server/store/Ledger.h"
#include "server/store/Presenter.h"

namespace brivio::server::tournaments {

namespace {

void payFee(Context& context, const QString& playerId, int fee)
{
    Ledger ledger(context, playerId);
    // The refusal comes before any ticket is consumed, and carries the account's own record.
    if (fee > 0 && ledger.availableTickets() < fee)
        throw Refusal{BackendError::NOT_ENOUGH_TOURNAMENT_TICKETS, ledger.account.ownRecord({})};
    ledger.consumeTickets(fee, context.now());
    ledger.save();
}

void addOpponents(Context& context, GameRow& game, int count)
{
    const auto [lowest, highest] = context.ladder().steps().at(game.step);
    for (int added = 0; added < count; ++added) {
        // The rating is already drawn from the step's range, so the spread is 0. Skipping those
        // who have a seat keeps one house player from sitting twice in a game.
        const auto candidates = house::closestTo(context, context.dice.between(lowest, highest), 0);
        const auto opponent = std::ranges::find_if(candidates, [&](const auto& each) { return !game.seatOf(each.id); });
        games::addPlayer(context, game, opponent->id);
        // Turns are recorded one by one, so an opponent can be cut short by an earlier one who
        // reached the target score.
        game.turns.back().record(house::playTurn(context, game, *opponent));
    }
}

/// Ends the game, and returns it with the ratings that the player's device was shown.
Ref<TournamentGame> rank(Context& context, GameRow& game, const Run& run)
{
    games::recordTurn(context, game, 0, run);
    game.turns[0].hasSeenResults = true;
    // The record is built after the turn is recorded, so that the ranking counts this run.
    auto record = Presenter(context).tournament(game);
    record->storePlayersEloRatings(game.turns[0].ratingsShown);
    record->end(context.now(), context);
    game.finishedAt = game.updatedAt = context.now();
    game.ranking = record->ranking;
    return record;
}

void recordWin(Context& context, Ledger& ledger, const GameRow& game, const TournamentWeek& ladder)
{
    WeekRow week = weeks::load(context, ledger.account, *game.weekStart);
    // A win on a lower step does not take back the best one.
    week.bestStep = std::max(week.bestStep, game.step);
    if (const int medal = ladder.getMedalWonWhenWinningStep(toRecord(game.step)); medal >= 0) {
        // A temporary record applies the shared medal rule to the week's medals, and the result is
        // copied back. A negative medal means that this step wins none.
        const auto record = make<PlayerTournamentWeek>();
        record->wonMedals = week.medals;
        record->wonMedal(medal);
        week.medals = record->wonMedals;
        // The shared rules count only the last cup's medal; profiles show all three.
        if (!ladder.isLastCup(medal))
            ledger.tracker.updateCriteria(StatCriteria::WIN_TOURNAMENT_MEDALS, 1, QString::number(medal));
    }
    weeks::save(context, week);
}

} // namespace

WeekRow currentWeek(Context& context, const QString& playerId)
{
    Account account = accounts::load(context, playerId);
    // Only an account without a week gets the calendar's, so a week that is over stays until
    // closeWeek moves the player on.
    if (!account.weekStart) {
        account.weekStart = Week::getStart(context.now(), context);
        accounts::save(context, account);
    }
    return weeks::load(context, account, *account.weekStart);
}

WeekRow closeWeek(Context& context, const QString& playerId, Date start)
{
    Account account = accounts::load(context, playerId);
    account.weekStart = Week::getStart(context.now(), context);
    accounts::save(context, account);
    return weeks::load(context, account, start);
}

std::optional<GameRow> lastGame(Context& context, const WeekRow& week)
{
    if (!week.gameId)
        return std::nullopt;
    GameRow game = games::load(context, *week.gameId);
    return context.ladder().steps().contains(game.step) ? std::optional(std::move(game)) : std::nullopt;
}

GameRow enter(Context& context, const QString& playerId, const Step& step, Date enteredAt)
{
    WeekRow week = currentWeek(context, playerId);
    const auto last = lastGame(context, week);
    // The same entry sent again gets the game that it already made, and pays no second fee.
    if (last && last->step == step && last->enteredAt == enteredAt && !last->finishedAt)
        return *last;

    const auto ladder = context.ladder().week(week.start);
    // Without a last game, or when its step has left the ladder, previous is null, and the ladder
    // gives step and fee for that case.
    const auto previous = last ? Presenter(context).tournament(*last) : nullptr;
    require(step == toStep(ladder->getStepAfter(previous, context)), BackendError::INVALID_REQUEST_PARAMETERS);
    payFee(context, playerId, ladder->getFeeAfter(previous, context));

    const auto round = ladder->getRoundFromStep(toRecord(step));
    GameRow game = games::create(context, Mode::Tournament, playerId);
    game.weekStart = week.start;
    game.step = step;
    game.enteredAt = enteredAt;
    game.questionIds =
        asked::drawFor(context, {playerId}, context.edition().activeThemeIds(), round->questionDiffSequence);
    // Step and questions must be set by now: the opponents' ratings come from the step, and their
    // turns are played on these questions. A round of 5 players adds 4.
    addOpponents(context, game, round->numPlayers - 1);
    games::save(context, game);
    week.gameId = game.id;
    weeks::save(context, week);
    return game;
}

void play(Context& context, GameRow& game, const Run& run)
{
    Ledger ledger(context, game.turns[0].playerId);
    const auto last = lastGame(context, weeks::load(context, ledger.account, *game.weekStart));
    // A game that is finished, or is no longer the week's last, is left unchanged, so a run sent
    // twice earns its reward once.
    if (game.finishedAt || !last || last->id != game.id)
        return;

    // Ranking comes first, since the reward, the counts and the rating change are all worked out
    // from the ended record.
    const auto record = rank(context, game, run);
    const auto ladder = context.ladder().week(*game.weekStart);
    const auto reward = ladder->getGameReward(*record, context);
    ledger.countTurn(*record->turns[0], {});
    ledger.countGame(*record, ladder.get());
    TurnRow& turn = game.turns[0];
    turn.earnedCoins = reward->coins;
    turn.ratingChange = ledger.rating().diffAfterTournament(*record);
    ledger.earnCoins(turn.earnedCoins);
    ledger.changeRating(turn.ratingChange);
    // This must come before the ledger is saved, because a medal may still update its tracker.
    if (reward->isNextRound())
        recordWin(context, ledger, game, *ladder);
    ledger.save();
    games::save(context, game);
}

bool loseAbandoned(Context& context, const WeekRow& week)
{
    auto game = lastGame(context, week);
    // A game that was entered but not started stays open, and can still be played.
    if (!game || !game->isStarted || game->finishedAt)
        return false;
    // The run holds no answers, only its end. No ledger is involved, so coins and rating stay as
    // they are.
    rank(context, *game, {.finishedAt = context.now()});
    games::save(context, *game);
    return true;
}

} // namespace brivio::server::tournaments
