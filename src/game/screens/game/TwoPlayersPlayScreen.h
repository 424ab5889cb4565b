#pragma once

#include "game/screens/game/PlayScreen.h"

namespace brivio {

/// A turn against one opponent's replay. It is lost as soon as that replay arrives, and resumes where it stopped when
/// the game has been closed in the middle of it.
class TwoPlayersPlayScreen : public PlayScreen {
protected:
    using PlayScreen::PlayScreen;

    void initialize() override;
    void turnFinished() override;
    /// `game` has become the stored turn's own copy.
    virtual void onResumeCachedTurn() = 0;

private:
    void startGame() override;

    [[nodiscard]] Ref<TwoPlayersGame> twoPlayersGame() const;
    void resumeCachedTurn();
    void startCountDownOnNextFrame();
    void opponentFinished();
    [[nodiscard]] std::optional<PlayPopUp::Kind> chooseEndPopUp() const;
    void onEnterMaintenance();
};

} // namespace brivio
