#pragma once

#include "game/controls/playscreen/GameDisplay.h"
#include "game/controls/playscreen/PlayLayout.h"
#include "game/controls/playscreen/PlayPopUp.h"
#include "game/model/BackendError.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/turn/TurnPlay.h"

namespace brivio {

class CoinsAssetDisplayer;
class JokerButton;
class RCGBar;
class TurnChrono;
class TurnCountDown;

/// One timed turn of any mode: a countdown, then questions until the target score or the time limit. A mode's screen
/// fetches the questions, starts the countdown and adds its own rules; its overrides call the base class's.
class PlayScreen : public HeadedScreen, public GameInputs {
public:
    static constexpr double END_POP_UP_DISPLAY_TIME = 2;

    /// From the countdown to the turn's end, during which the screen cannot be left.
    [[nodiscard]] bool isTurnRunning() const;

protected:
    explicit PlayScreen(QString title);

    void initialize() override;
    void onDispose() override;

    /// A failure, and an answer without questions, lead home.
    void fetchQuestions(Callback onFetched);
    void cleanUpAndGoHome(const Ref<BackendError>& error);
    void startCountDown();
    /// Takes up a turn whose first question was shown so many seconds ago.
    void resumeGame(int elapsedSeconds);
    /// Stops everything without ending the turn, when another flow takes over.
    void abandon();

    virtual void startGame();
    virtual void displayNextQuestion();
    /// Once the turn has its end time: the turn's own bookkeeping, then what the mode's screen adds.
    virtual void turnFinished();
    void exitScreen();

    [[nodiscard]] RCGBar& raceBar() const { return *raceBar_; }

    /// The turn itself: what each answer is worth, and all that its end changes.
    [[nodiscard]] TurnPlay& play() { return *play_; }
    [[nodiscard]] const Ref<Turn>& currentTurn() const { return play_->turn(); }
    /// The stored copy of an interrupted turn, which the game then becomes.
    [[nodiscard]] bool resumeStoredTurn();

    std::optional<PlayPopUp::Kind> endPopUpType;

private:
    void initGameScreen();
    [[nodiscard]] ui::ControlPtr makeQuestionArea();
    QSizeF arrangeContent(const ui::Room& view) override;
    void displayCountDown();
    void removeCountDown();
    void countdownCompleted();

    [[nodiscard]] GameDisplay& panelOf(int questionIndex) const;
    void prepareFirstQuestion();
    void registerUserAnswer(int choice, bool isJoker);
    void useJoker();
    void onCorrectAnswerHighlighted();
    void onEnterFrame();
    void timeOut();
    void stopPlaying();
    void gotoNextScreen();

    QuestionTimings timings_;
    double delayAfterAnswer_;
    /// The seconds granted from the start of play, which a resumed turn has fewer of.
    int currentTurnTime_;
    /// On the runtime's clock, while the turn runs.
    std::optional<Millis> turnEnd_;
    std::optional<TurnPlay> play_;
    int currentQuestionIndex_ = 0;
    Ref<Question> currentQuestion_;
    bool isAnswering_ = false;

    display::Animator clock_{this};
    display::Ptr<RCGBar> raceBar_;
    display::Ptr<TurnChrono> chrono_;
    display::Ptr<CoinsAssetDisplayer> coins_;
    display::Ptr<JokerButton> joker_;
    std::optional<PlayLayout> layout_;
    /// Used in turn, so that one slides out while the other slides in.
    std::array<display::Ptr<GameDisplay>, 2> questionsQueue_;
    display::Ptr<TurnCountDown> countDown_;
    display::Ptr<PlayPopUp> endPopUp_;
};

} // namespace brivio
