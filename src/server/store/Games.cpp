/*
 * Keeps games and their turns in the database, and beside them one listing per player and game,
 * from which the home screens are read. A game is built in memory by create or createOnTheme, and
 * its rows reach the tables only through save or publish. publish also stamps the game and
 * rewrites its listings, while save leaves the stamp alone and can only mark existing listings as
 * done. Queries find ids first and then load each game whole, with its turns in seat order.
 */
#include "server/store/Games.h"

#include "server/Refusal.h"
#include "server/db/Table.h"
#include "server/store/Asked.h"

#include <ranges>

namespace brivio::server {

namespace {

// Bounds the lists of a reported run: isPlausible turns down longer ones before it walks them.
constexpr std::size_t mostAnswers = 500;
// Also the most that the running score may rise with one answer.
constexpr int highestDifficulty = 3;

// An easy start, and enough hard questions that a good player needs about six answers.
const std::vector<int> twoPlayerDifficulties{1, 2, 1, 2, 3, 2, 3, 1, 2, 3};

// The turns have no column here: save writes them through turnTable, and load fills them in.
const Table<GameRow> gameTable{
    "games",
    "id",
    {
        {"id", &GameRow::id},
        {"mode", &GameRow::mode},
        {"theme_id", &GameRow::themeId},
        {"question_ids", &GameRow::questionIds},
        {"created_at", &GameRow::createdAt},
        {"updated_at", &GameRow::updatedAt},
        {"finished_at", &GameRow::finishedAt},
        {"due_at", &GameRow::dueAt},
        {"is_open", &GameRow::isOpen},
        {"winner", &GameRow::winner},
        {"loser", &GameRow::loser},
        {"previous_id", &GameRow::previousId},
        {"next_id", &GameRow::nextId},
        {"given_up_by", &GameRow::givenUpBy},
        {"stake", &GameRow::stake},
        {"overdue_at", &GameRow::overdueAt},
        {"is_overdue", &GameRow::isOverdue},
        {"locked_by", &GameRow::lockedBy},
        {"locked_at", &GameRow::lockedAt},
        {"lock_expires_at", &GameRow::lockExpiresAt},
        {"week_start", &GameRow::weekStart},
        {"step", &GameRow::step},
        {"entered_at", &GameRow::enteredAt},
        {"is_started", &GameRow::isStarted},
        {"ranking", &GameRow::ranking},
    },
};

const Table<TurnRow> turnTable{
    "turns",
    "id",
    {
        {"id", &TurnRow::id},
        {"game_id", &TurnRow::gameId},
        {"seat", &TurnRow::seat},
        {"player_id", &TurnRow::playerId},
        {"question_times", &TurnRow::questionTimes},
        {"answer_times", &TurnRow::answerTimes},
        {"answer_types", &TurnRow::answerTypes},
        {"scores", &TurnRow::scores},
        {"finished_at", &TurnRow::finishedAt},
        {"ratings_shown", &TurnRow::ratingsShown},
        {"has_seen_results", &TurnRow::hasSeenResults},
        {"earned_coins", &TurnRow::earnedCoins},
        {"rating_change", &TurnRow::ratingChange},
        {"series_wins", &TurnRow::seriesWins},
    },
};

// Keeps the order of the ids, so the order of the caller's query survives. One id without a game
// refuses the whole call.
std::vector<GameRow> loadAll(Context& context, const std::vector<QString>& ids)
{
    std::vector<GameRow> rows;
    rows.reserve(ids.size());
    for (const QString& id : ids)
        rows.push_back(games::load(context, id));
    return rows;
}

// Seeing the results is enough in a challenge. In the other modes someone must also have given up,
// so a heads-up whose results were seen otherwise stays listed as not done.
bool isDoneWith(const GameRow& game, const TurnRow& turn)
{
    return turn.hasSeenResults && (game.mode == Mode::Challenge || game.givenUpBy);
}

void list(Context& context, const GameRow& game, const TurnRow& turn)
{
    // Seat 0 gives index 1 and seat 1 gives index 0, which holds only while the turns stand in
    // seat order. With one player, or more than two, the opponent is null.
    const auto opponent = game.hasTwoPlayers() ? std::optional(game.turns[1 - turn.seat].playerId) : std::nullopt;
    context.database.run("INSERT OR REPLACE INTO listings VALUES (?, ?, ?, ?, ?, ?)", game.id, turn.playerId, game.mode,
                         opponent, game.updatedAt, isDoneWith(game, turn));
}

} // namespace

bool Run::isPlausible() const
{
    const std::size_t answers = answerTimes.size();
    // A turn may end on a question shown but not answered, so 7 answers go with 7 or 8 question
    // times. The sizes must be checked before the loop, which uses one index for all the lists.
    if (!finishedAt || answers > mostAnswers || answerTypes.size() != answers || scores.size() != answers
        || (questionTimes.size() != answers && questionTimes.size() != answers + 1))
        return false;
    for (std::size_t index = 0; index < answers; ++index) {
        const bool isCorrect = answerTypes[index] == Turn::ANSWER_CORRECT;
        // The first answer is measured from 0. After a score of 4, the next may be anything from 0
        // to 7, and 8 is implausible.
        const int before = index > 0 ? scores[index - 1] : 0;
        if ((!isCorrect && answerTypes[index] != Turn::ANSWER_WRONG) || scores[index] < 0
            || scores[index] > before + highestDifficulty)
            return false;
    }
    // With no answers there may be no question times either, so front() must not be reached; with
    // one answer or more, the size check guarantees a first question.
    return answers == 0 || answerTimes.back() >= questionTimes.front();
}

std::optional<int> GameRow::seatOf(const QString& playerId) const
{
    const auto turn = std::ranges::find(turns, playerId, &TurnRow::playerId);
    return turn == turns.end() ? std::nullopt : std::optional(turn->seat);
}

namespace games {

GameRow create(Context& context, Mode mode, const QString& playerId)
{
    GameRow game{.id = context.dice.newId(), .mode = mode, .createdAt = context.now(), .updatedAt = context.now()};
    addPlayer(context, game, playerId);
    return game;
}

GameRow createOnTheme(Context& context, Mode mode, const std::vector<QString>& playerIds, const QString& themeId)
{
    GameRow game = create(context, mode, playerIds.at(0));
    // The first player already got seat 0 from create; the rest take their seats in list order.
    for (const QString& playerId : playerIds | std::views::drop(1))
        addPlayer(context, game, playerId);
    game.themeId = themeId;
    game.questionIds = asked::drawFor(context, playerIds, {themeId}, twoPlayerDifficulties);
    return game;
}

void addPlayer(Context& context, GameRow& game, const QString& playerId)
{
    // The leading braces are the empty Run base. The seat is the number of turns so far: 0 for the
    // first player, 1 for the second.
    game.turns.push_back({{}, context.dice.newId(), game.id, static_cast<int>(game.turns.size()), playerId});
    // Joining closes the game and cancels its due date, so a caller that wants either must set it
    // after this call.
    game.isOpen = false;
    game.dueAt.reset();
}

void recordTurn(Context& context, GameRow& game, int seat, const Run& run)
{
    TurnRow& turn = game.turns.at(seat);
    // Replaces only the Run part; the turn keeps its ids, seat and ratings.
    turn.record(run);
    // Question times include a last question left unanswered, since it was seen too. This writes
    // to the database at once and adds a showing on each call, so a turn should be recorded once.
    asked::recordShown(context, turn.playerId, game.questionIds, run.questionTimes.size());
}

void save(Context& context, const GameRow& game)
{
    gameTable.save(context.database, game);
    for (const TurnRow& turn : game.turns) {
        turnTable.save(context.database, turn);
        // Touches only a listing that exists, so saving never puts a game on a home screen.
        if (isDoneWith(game, turn))
            context.database.run("UPDATE listings SET is_done = 1 WHERE game_id = ? AND player_id = ?", game.id,
                                 turn.playerId);
    }
}

void publish(Context& context, GameRow& game)
{
    // Stamped before saving, so that the game and its listings carry the same time.
    game.updatedAt = context.now();
    save(context, game);
    for (const TurnRow& turn : game.turns)
        list(context, game, turn);
}

void unlist(Context& context, const QString& id)
{
    // The game and its turns remain, and a later publish would list it again.
    context.database.run("DELETE FROM listings WHERE game_id = ?", id);
}

GameRow load(Context& context, const QString& id)
{
    GameRow game =
        orRefuse(gameTable.first(context.database, "WHERE id = ?", id), BackendError::INVALID_REQUEST_PARAMETERS);
    // The order by seat makes a turn's index its seat, on which list and recordTurn rely.
    game.turns = turnTable.all(context.database, "WHERE game_id = ? ORDER BY seat", id);
    return game;
}

GameRow loadByTurn(Context& context, const QString& turnId)
{
    const auto id = context.database.value<QString>("SELECT game_id FROM turns WHERE id = ?", turnId);
    return load(context, orRefuse(id, BackendError::INVALID_REQUEST_PARAMETERS));
}

std::vector<GameRow> listed(Context& context, Mode mode, const QString& playerId, OptionalDate since)
{
    // With a date the flag is true and finished listings come too, so that a device learns of the
    // change; without one, only those not done pass. A game changed exactly at the date is
    // included.
    const char* const statement = "SELECT game_id FROM listings WHERE player_id = ? AND mode = ? AND updated_at >= ?"
                                  " AND (? OR NOT is_done) ORDER BY updated_at";
    return loadAll(
        context,
        context.database.column<QString>(statement, playerId, mode, since.value_or(Date()), since.has_value()));
}

std::optional<GameRow> newestHeadsUp(Context& context, const QString& playerId, const QString& otherId)
{
    // Searches the listings, so it finds no unlisted game, nor one listed before its second player
    // joined, whose opponent is null.
    const auto id = context.database.value<QString>(
        "SELECT game_id FROM listings WHERE player_id = ? AND mode = ? AND opponent_id = ?", playerId, Mode::HeadsUp,
        otherId);
    return id ? std::optional(load(context, *id)) : std::nullopt;
}

std::vector<GameRow> openTo(Context& context, Mode mode, const QString& playerId, int most)
{
    const char* const statement = "SELECT id FROM games WHERE is_open AND mode = ? AND NOT EXISTS (SELECT 1 FROM turns"
                                  " WHERE game_id = games.id AND player_id = ?) ORDER BY updated_at DESC LIMIT ?";
    return loadAll(context, context.database.column<QString>(statement, mode, playerId, most));
}

std::vector<GameRow> openBy(Context& context, Mode mode, const QString& playerId)
{
    const char* const statement = "SELECT id FROM games WHERE is_open AND mode = ? AND EXISTS (SELECT 1 FROM turns"
                                  " WHERE game_id = games.id AND player_id = ?) ORDER BY updated_at DESC";
    return loadAll(context, context.database.column<QString>(statement, mode, playerId));
}

std::optional<GameRow> earliestDue(Context& context)
{
    // A null due_at never satisfies the comparison. The same game comes back until its due date is
    // moved or cleared and saved.
    const auto id = context.database.value<QString>("SELECT id FROM games WHERE due_at <= ? ORDER BY due_at LIMIT 1",
                                                    context.now());
    return id ? std::optional(load(context, *id)) : std::nullopt;
}

} // namespace games

} // namespace brivio::server
