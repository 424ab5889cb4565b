/*
 * Declares the calls for games between two players, from finding an opponent to acknowledging a
 * surrender. Requests that expect an answer take callbacks; the last three only report and throw
 * on a bad game.
 */
#pragma once

#include "game/model/HeadsUpGame.h"
#include "game/service/BackendService.h"

namespace brivio {

class HeadsUpService : BackendService {
public:
    using GameCallback = ResultCallback<Ref<HeadsUpGame>>;

    /// The games that have changed since the last successful call.
    static void getUpdates(ResultCallback<RefList<HeadsUpGame>> onSuccess, FailureCallback onFailure,
                           bool inForeground);
    // Finds the player only; a game still has to be created with the id.
    static void getOpponentByUsername(const QString& username, ResultCallback<Ref<Player>> onSuccess,
                                      FailureCallback onFailure);
    /// Answers null when no stranger's game is waiting.
    static void getQuickGame(GameCallback onSuccess, FailureCallback onFailure);
    // The theme must not be null in any of the three create calls.
    static void createGame(const QString& opponentId, const Ref<Theme>& theme, GameCallback onSuccess,
                           FailureCallback onFailure);
    static void createQuickGame(const Ref<Theme>& theme, GameCallback onSuccess, FailureCallback onFailure);
    static void createGameWithFBPlayer(const QString& socialId, const Ref<Theme>& theme, GameCallback onSuccess,
                                       FailureCallback onFailure);
    // Throws on a null game; the outcome is not reported back.
    static void nudge(const Ref<HeadsUpGame>& game);
    /// After HeadsUpGame::giveUpFor.
    static void giveUpGame(const Ref<HeadsUpGame>& game);
    // Accepts only a game for which isGivenUp holds.
    static void sawGivenUpResult(const Ref<HeadsUpGame>& game);

private:
    static constexpr auto SERVICE = "HeadsUpService";
};

} // namespace brivio
