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
    void displayNextQuestion() override;
    void registerAnswer(const QString& answerType, bool isJoker) override;

    [[nodiscard]] Ref<TwoPlayersGame> twoPlayersGame() const;
    void resumeCachedTurn(const Ref<Turn>& turn);
    void startCountDownOnNextFrame();
    void cacheUnfinishedTurn() const;
    void opponentFinished();
    [[nodiscard]] std::optional<PlayPopUp::Kind> chooseEndPopUp() const;
    void giveEarnedCoins() const;
    void storeGameWithoutQuestions() const;
    void onEnterMaintenance();
};

} // namespace brivio
