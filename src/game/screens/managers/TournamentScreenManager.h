#pragma once

#include "game/screens/managers/GameScreenManager.h"

namespace brivio {

class TournamentResultsController;

/// One step of the weekly tournament.
class TournamentScreenManager : public GameScreenManager {
public:
    static constexpr auto CLASS_NAME = "TournamentScreenManager";

    explicit TournamentScreenManager(Ref<TournamentGame> tournament);

    [[nodiscard]] const Ref<TournamentGame>& tournament() const { return tournament_; }
    /// Null until the turn has ended. Its callbacks end with this flow.
    [[nodiscard]] const std::shared_ptr<TournamentResultsController>& controller() const { return controller_; }

    /// Appends the screens that follow the turn; the play screen then moves on.
    void turnFinished(std::shared_ptr<TournamentResultsController> controller);
    void onHomeBtn();
    void exitToHomeScreen();

private:
    void dispose() override;

    Ref<TournamentGame> tournament_;
    std::shared_ptr<TournamentResultsController> controller_;
};

} // namespace brivio
