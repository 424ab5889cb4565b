#pragma once

#include "game/model/BackendError.h"
#include "game/model/Turn.h"

namespace brivio {

class TournamentResultsController;

/// The player's turn of any mode, from the first question shown to the saved report: what each answer is worth, the
/// turn's record, and, at its end, the coins, rating and tickets that it changes and the report that tells the
/// backend. The play screens call it and draw what it says; nothing here knows of a screen.
class TurnPlay {
public:
    /// The game's questions, or a failure when the backend has none to give.
    static void fetchQuestions(const Ref<Game>& game, Callback onFetched, FailureCallback onFailure);
    /// Tells the backend that a tournament turn begins.
    static void startTournament(Callback onStarted, FailureCallback onFailure);
    /// The player's own challenges, once a turn has been left.
    static void refreshChallenges();

    /// The turn is the player's in that game.
    TurnPlay(Ref<Game> game, Ref<Turn> turn);

    [[nodiscard]] const Ref<Game>& game() const { return game_; }
    [[nodiscard]] const Ref<Turn>& turn() const { return turn_; }
    /// Against one opponent's replay, such a turn is kept on the device while it runs.
    [[nodiscard]] bool isTwoPlayers() const;

    /// The stored copy of this turn, which an interrupted launch left; the game becomes that copy's.
    [[nodiscard]] bool resumeStored();

    void questionShown(int index);
    /// The answer at that place among the question's own answers; true when it reads as the correct one.
    bool answer(int index, int choice, bool isJoker);
    void correctAnswerHighlighted(int index);
    void timeOut();
    /// The opponent's replay has reached the target first.
    void opponentFinished();
    /// The bookkeeping once the turn has its end time: the game's end, the report, coins, rating and tickets.
    void finish();
    /// A maintenance has stopped the turn: it is played again from the start.
    void interrupted();

    /// The game that the store holds now for this series, which may be its next game.
    [[nodiscard]] const Ref<Game>& storedGame() const { return storedGame_; }
    /// For a tournament turn, once finished.
    [[nodiscard]] const std::shared_ptr<TournamentResultsController>& tournamentResults() const
    {
        return tournamentResults_;
    }

private:
    void keepUnfinished() const;
    void finishAnyMode() const;
    void finishTwoPlayers();
    void finishHeadsUp() const;
    void finishChallenge() const;
    void giveEarnedCoins() const;
    void storeWithoutQuestions();

    Ref<Game> game_;
    Ref<Turn> turn_;
    Ref<Game> storedGame_;
    std::shared_ptr<TournamentResultsController> tournamentResults_;
};

} // namespace brivio
