#pragma once

#include "server/Context.h"

namespace brivio::server {

/// Stored as numbers: add to the end.
enum class Mode { HeadsUp, Challenge, Tournament };

/// What a player did in a turn.
struct Run {
    std::vector<Date> questionTimes;
    std::vector<Date> answerTimes;
    std::vector<QString> answerTypes;
    /// The running score after each answer.
    std::vector<int> scores;
    OptionalDate finishedAt;

    /// Whether the lists describe a finished turn that could have been played.
    [[nodiscard]] bool isPlausible() const;
};

/// A row of `turns`. It exists, empty, from the moment its player joins the game.
struct TurnRow : Run {
    QString id;
    QString gameId;
    int seat = 0;
    QString playerId;
    /// The players' ratings as this player's device was given them, and will rate the game with.
    std::vector<int> ratingsShown;
    bool hasSeenResults = false;
    int earnedCoins = 0;
    int ratingChange = 0;
    /// The player's wins in the series before this game.
    int seriesWins = 0;

    void record(const Run& run) { static_cast<Run&>(*this) = run; }
};

/// A row of `games` with its turns. Players are named by their seat.
struct GameRow {
    QString id;
    Mode mode = Mode::HeadsUp;
    QString themeId;
    std::vector<QString> questionIds;
    Date createdAt;
    Date updatedAt;
    OptionalDate finishedAt;
    /// When the server next has to act by itself.
    OptionalDate dueAt;
    /// Its first turn is played, and anyone may take the second seat.
    bool isOpen = false;
    std::optional<int> winner;
    std::optional<int> loser;

    // Heads-ups
    std::optional<QString> previousId;
    std::optional<QString> nextId;
    std::optional<int> givenUpBy;

    // Challenges
    int stake = 0;
    OptionalDate overdueAt;
    bool isOverdue = false;
    std::optional<int> lockedBy;
    OptionalDate lockedAt;
    OptionalDate lockExpiresAt;

    // Tournaments
    OptionalDate weekStart;
    Step step;
    /// The date that the device sent, by which a repeated entry is recognised.
    OptionalDate enteredAt;
    bool isStarted = false;
    std::vector<int> ranking;

    std::vector<TurnRow> turns;

    [[nodiscard]] std::optional<int> seatOf(const QString& playerId) const;
    [[nodiscard]] bool hasTwoPlayers() const { return turns.size() == 2; }
};

namespace games {

/// A game with its first player, not yet saved.
[[nodiscard]] GameRow create(Context& context, Mode mode, const QString& playerId);
/// The same on one theme with the players known so far, the first to play first, and questions drawn for them all.
[[nodiscard]] GameRow createOnTheme(Context& context, Mode mode, const std::vector<QString>& playerIds,
                                    const QString& themeId);
void addPlayer(Context& context, GameRow& game, const QString& playerId);
/// Keeps a player's turn, and counts the questions it showed them.
void recordTurn(Context& context, GameRow& game, int seat, const Run& run);

/// Saves what concerns only the server, or the player who did it.
void save(Context& context, const GameRow& game);
/// Saves a change that the players' devices must fetch, and puts the game on their home screens.
void publish(Context& context, GameRow& game);
/// Takes a game that has been superseded off the home screens.
void unlist(Context& context, const QString& id);

/// These two refuse the call when there is no such game.
[[nodiscard]] GameRow load(Context& context, const QString& id);
[[nodiscard]] GameRow loadByTurn(Context& context, const QString& turnId);

/// A player's listed games that changed since a date; without one, all that they are not done with.
[[nodiscard]] std::vector<GameRow> listed(Context& context, Mode mode, const QString& playerId, OptionalDate since);
[[nodiscard]] std::optional<GameRow> newestHeadsUp(Context& context, const QString& playerId, const QString& otherId);
/// Other players' games with a free seat, newest first.
[[nodiscard]] std::vector<GameRow> openTo(Context& context, Mode mode, const QString& playerId, int most);
[[nodiscard]] std::vector<GameRow> openBy(Context& context, Mode mode, const QString& playerId);
[[nodiscard]] std::optional<GameRow> earliestDue(Context& context);

} // namespace games

} // namespace brivio::server
