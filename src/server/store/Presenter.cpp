/*
 * Builds linked records of games, turns, players and chat messages from stored rows. The game()
 * template makes what all kinds share, fillTwoPlayers() adds what heads-up games and challenges
 * have in common, and the public methods add the rest. Each player is loaded once per presenter
 * and shared by its records, so a presenter does not show changes made to a player after that.
 * Games include messages and messages include games; the private message() overload, which is
 * handed its turn, keeps that from going round in circles.
 */
#include "server/store/Presenter.h"

#include "server/store/Accounts.h"

namespace brivio::server {

namespace {

Ref<Player> playerAt(const Game& game, std::optional<int> seat)
{
    // The seat is an index into the players, so game() must have filled them before this is
    // called.
    return seat ? game.players.at(*seat) : nullptr;
}

/// One entry for each seat, taken or not.
template<class T>
std::vector<T> bySeat(const GameRow& row, T TurnRow::*member)
{
    // A second seat that nobody has taken gets an empty value: earned coins of 15 in a lone first
    // turn give {15, 0}.
    return {row.turns[0].*member, row.hasTwoPlayers() ? row.turns[1].*member : T{}};
}

void fillTurn(Turn& turn, const TurnRow& row)
{
    turn.id = row.id;
    turn.questionTimes = row.questionTimes;
    turn.answerTimes = row.answerTimes;
    turn.answerTypes = {row.answerTypes.begin(), row.answerTypes.end()};
    turn.questionScores = row.scores;
    // The question scores are running totals, so the last one is the score of the turn: 10, 25, 40
    // gives 40, and no scores give 0.
    turn.score = row.scores.empty() ? 0 : row.scores.back();
    turn.finishedAt = row.finishedAt;
}

} // namespace

Presenter::Presenter(Context& context, QString viewerId)
    : context_(context)
    , viewerId_(std::move(viewerId))
{
}

Ref<Player> Presenter::player(const QString& id)
{
    // The lookup adds an empty entry for a new id, which is filled through the reference. Should
    // loading throw, the entry stays empty and the next call tries again.
    Ref<Player>& known = players_[id];
    if (!known)
        known = accounts::load(context_, id).publicRecord();
    return known;
}

template<class GameType, class TurnType>
Ref<GameType> Presenter::game(const GameRow& row)
{
    auto game = make<GameType>();
    game->id = row.id;
    game->createdAt = row.createdAt;
    game->updatedAt = row.updatedAt;
    game->finishedAt = row.finishedAt;
    for (const TurnRow& turnRow : row.turns) {
        const auto turn = make<TurnType>();
        fillTurn(*turn, turnRow);
        turn->game = game;
        turn->player = player(turnRow.playerId);
        // Players and turns are added in the order of the row's turns, so a seat number is a valid
        // index into both. playerAt() and message() rely on this.
        game->players.push_back(turn->player);
        game->turns.push_back(turn);
    }
    return game;
}

void Presenter::fillTwoPlayers(TwoPlayersGame& game, const GameRow& row)
{
    game.theme = context_.edition().findTheme(row.themeId);
    game.winner = playerAt(game, row.winner);
    game.loser = playerAt(game, row.loser);
    // An overdue game is no draw, even if it is finished and has no loser.
    game.isDraw = row.finishedAt && !row.loser && !row.isOverdue;
    game.resultsSeenBy = bySeat(row, &TurnRow::hasSeenResults);
    game.earnedCoins = bySeat(row, &TurnRow::earnedCoins);
    game.eloRatingDiffs = bySeat(row, &TurnRow::ratingChange);
    // Chat is private to the two players, so a viewer without a seat gets the game without it.
    if (!row.seatOf(viewerId_))
        return;
    for (const auto& turn : game.turns) {
        // The overload that takes the turn is needed here. The public message() would load and
        // build this game again, and so return to this line without end.
        if (const auto said = messages::ofTurn(context_, turn->id))
            turn->chatMessage = message(*said, turn);
    }
}

Ref<HeadsUpGame> Presenter::loneHeadsUp(const GameRow& row)
{
    auto headsUp = game<HeadsUpGame, HeadsUpTurn>(row);
    fillTwoPlayers(*headsUp, row);
    headsUp->score = bySeat(row, &TurnRow::seriesWins);
    headsUp->givenUpBy = playerAt(*headsUp, row.givenUpBy);
    // Just the id of the previous game; headsUp() replaces it with the whole record.
    if (row.previousId)
        headsUp->prevGame = keyOf<HeadsUpGame>(*row.previousId);
    return headsUp;
}

Ref<HeadsUpGame> Presenter::headsUp(const GameRow& row)
{
    // The neighbours are built by loneHeadsUp() too, so loading stops one game to either side.
    // Built by headsUp(), each neighbour would build this game again, endlessly.
    auto headsUp = loneHeadsUp(row);
    if (row.previousId) {
        headsUp->prevGame = loneHeadsUp(games::load(context_, *row.previousId));
        headsUp->prevGame->nextGame = headsUp;
    }
    if (row.nextId) {
        headsUp->nextGame = loneHeadsUp(games::load(context_, *row.nextId));
        // Replaces the neighbour's bare key with this full record, so that the link can be
        // followed both ways.
        headsUp->nextGame->prevGame = headsUp;
    }
    return headsUp;
}

Ref<ChallengeGame> Presenter::challenge(const GameRow& row)
{
    auto challenge = game<ChallengeGame, ChallengeTurn>(row);
    fillTwoPlayers(*challenge, row);
    challenge->stake = row.stake;
    challenge->isReady = row.isOpen;
    challenge->overdueAt = row.overdueAt;
    challenge->isOverdue = row.isOverdue;
    challenge->lockedBy = playerAt(*challenge, row.lockedBy);
    challenge->lockedAt = row.lockedAt;
    challenge->lockExpiresAt = row.lockExpiresAt;
    return challenge;
}

RefList<ChallengeGame> Presenter::challenges(const std::vector<GameRow>& rows)
{
    RefList<ChallengeGame> records;
    for (const GameRow& row : rows)
        records.push_back(challenge(row));
    return records;
}

Ref<TwoPlayersGame> Presenter::twoPlayersGame(const GameRow& row)
{
    // Any mode but heads-up is treated as a challenge, so callers must not pass a tournament row.
    if (row.mode == Mode::HeadsUp)
        return loneHeadsUp(row);
    return challenge(row);
}

Ref<TournamentGame> Presenter::tournament(const GameRow& row)
{
    auto tournament = game<TournamentGame, TournamentTurn>(row);
    tournament->tournamentStep = toRecord(row.step);
    tournament->isStarted = row.isStarted;
    tournament->ranking = row.ranking;
    return tournament;
}

Ref<ChatMessage> Presenter::message(const MessageRow& row)
{
    if (!row.turnId)
        return message(row, nullptr);
    // The turn is reached through its whole game: the game is loaded by the turn's id, built for
    // its mode, and the sender's seat picks the turn. The sender must therefore hold a seat in
    // that game.
    const GameRow played = games::loadByTurn(context_, *row.turnId);
    const Ref<Game> record = played.mode == Mode::HeadsUp ? headsUp(played) : twoPlayersGame(played);
    return message(row, record->turns[*played.seatOf(row.senderId)]);
}

Ref<ChatMessage> Presenter::message(const MessageRow& row, const Ref<Turn>& turn)
{
    auto message = make<ChatMessage>();
    message->id = row.id;
    message->createdAt = message->updatedAt = message->sentAt = row.sentAt;
    message->from = player(row.senderId);
    // A message still waiting for an opponent has no recipient, and its record gets null.
    message->to = row.recipientId ? player(*row.recipientId) : nullptr;
    message->content = row.content;
    message->readByRecipient = row.isRead;
    message->turn = turn;
    return message;
}

} // namespace brivio::server
