#pragma once

#include "game/Design.h"
#include "game/controls/playscreen/PlayLayout.h"
#include "game/effect/ShakeEffect.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/HeadedScreen.h"
#include "platform/display/Quad.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Group.h"

namespace brivio {

class AnswerButton;
class CoinsAssetDisplayer;
class PlayPopUp;
class QuestionDisplayer;
class RCGBar;
class TutorialScreenManager;

/// The tutorial's heads-up turn: three questions against a made-up opponent, played by a script. Each step dims the
/// screen but for what its hint explains, and only the scripted control answers. Nothing is sent or saved.
class TutorialHeadsUpScreen : public LayoutScreen {
public:
    /// Between a question coming, or a hint going, and the next hint.
    static constexpr double DELAY_BEFORE_HINT = 0.4;
    static constexpr double END_POP_UP_DISPLAY_TIME = 1.7;

    TutorialHeadsUpScreen();

private:
    void initialize() override;
    void onDispose() override;
    void buildControls();
    void arrange() override;
    [[nodiscard]] ui::ControlPtr makeQuestionGroup();

    void showQuestion(int index, const std::array<int, 3>& answerOrder);
    /// The player's turn takes the correct answer, and the race bar moves.
    void answerCorrectly(int buttonIndex);
    [[nodiscard]] AnswerButton& answerButton(int index) const;
    void popUpHint(const Ptr<ui::Alert>& hint);
    void removeHint();
    void updateTimeLabel();

    void welcome();
    void showRaceBar();
    void firstQuestion();
    void onFirstAnswer();
    void secondQuestion();
    void showJoker();
    void onJoker();
    void thirdQuestion();
    void showClock();
    void answerAgainstTheClock();
    void onLastAnswer();
    void won();

    std::shared_ptr<TutorialScreenManager> manager_;
    Ref<HeadsUpGame> game_;
    Ref<Player> opponent_;
    Ref<Turn> opponentTurn_;
    Ref<Turn> playerTurn_;
    int currentQuestionIndex_ = 0;
    Ref<Question> currentQuestion_;
    display::Animator juggler_{this};
    std::optional<ShakeEffect> currentShake_;
    std::optional<Date> q3StartTime_;
    double delayAfterAnswer_;

    Ptr<ui::Control> header_;
    ui::ObjectPtr timePicto_;
    Ptr<ui::Label> timeLbl_;
    Ptr<CoinsAssetDisplayer> coinsDisplayer_;
    Ptr<RCGBar> rcgBar_;
    Ptr<QuestionDisplayer> question_;
    std::array<Ptr<AnswerButton>, 3> answers_;
    ui::ControlPtr questionGroup_;
    Ptr<ui::Button> removeAnswerBtn_;
    std::optional<PlayLayout> layout_;
    Ptr<display::Quad> overlay_;
    Ptr<ui::Alert> hint_;
    Ptr<PlayPopUp> endPopUp_;
};

} // namespace brivio
