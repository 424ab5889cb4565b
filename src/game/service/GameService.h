#pragma once

#include "game/model/TwoPlayersGame.h"
#include "game/service/BackendService.h"

namespace brivio {

using FirstTimeAnswers = RefList<QuestionAnsweredForTheFirstTime>;

class GameService : BackendService {
public:
    /// Fills in the game's questions and its players' current ratings.
    static void getGameplayData(const Ref<Game>& game, int picQuality, Callback onSuccess, FailureCallback onFailure);
    static void saveTurn(const Ref<Turn>& turn, const FirstTimeAnswers& firstTimeAnswers);
    static void sawResults(const Ref<TwoPlayersGame>& game);
    static void shakeThemes();
    static void jostleQuestion(int difficulty);

private:
    static constexpr auto SERVICE = "GameService";
};

/// The arguments with which every mode saves a turn of the signed-in player.
[[nodiscard]] Arguments turnArguments(const Turn& turn, const FirstTimeAnswers& firstTimeAnswers);
/// Why the signed-in player may not save this turn; nothing when it is their own.
[[nodiscard]] OptionalText refuseForeignTurn(const Turn& turn);

} // namespace brivio
