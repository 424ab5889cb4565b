#pragma once

#include "game/screens/managers/GameScreenManager.h"

namespace brivio {

/// One game of a series, its results, and the start of the next game.
class HeadsUpScreenManager : public GameScreenManager {
public:
    static constexpr auto CLASS_NAME = "HeadsUpScreenManager";

    /// The game is one of the cached heads-ups.
    explicit HeadsUpScreenManager(Ref<HeadsUpGame> game);

    [[nodiscard]] const Ref<HeadsUpGame>& game() const { return game_; }
    void onResumeCachedTurn(const Ref<HeadsUpGame>& game) { game_ = game; }
    /// Appends the screens that follow the turn, which has left that game in the store; the play screen then moves on.
    void turnFinished(const Ref<HeadsUpGame>& stored);
    /// For the theme picker, once it has cached the series' next game.
    void nextGameCreated();
    void goToHomeScreen();

private:
    void refreshGame();
    void addResultsChain(const Ref<HeadsUpGame>& game);
    void addNextGameChain();
    void addTurnSummary();

    Ref<HeadsUpGame> game_;
};

} // namespace brivio
