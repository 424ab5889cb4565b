#pragma once

#include "game/effect/ShakeEffect.h"
#include "game/model/Question.h"
#include "platform/ui/Control.h"

namespace brivio {

class AnswerButton;
class QuestionDisplayer;

/// How a question comes and goes, in seconds.
struct QuestionTimings {
    double slideInDuration = 0;
    double slideOutDuration = 0;
    /// From the start of the slide to the first answer.
    double delayAfterQuestion = 0;
    /// From one answer to the next.
    double answerFadeInDelay = 0;
    double answerFadeInDuration = 0;

    [[nodiscard]] static QuestionTimings fromConfig();
};

/// A question over its three answers. It waits to the right of the stage, slides to x = 0 and leaves to the left.
class GameDisplay : public ui::Control {
public:
    /// The margin that it leaves on both sides of the stage, in design pixels.
    static constexpr double PADDING = 15;
    /// Between the question and the answers, between answers, and under the last one, in design pixels.
    static constexpr double GAP = 20;

    struct Callbacks {
        /// With the answer's place among the question's own answers.
        std::function<void(int choice, bool isJoker)> onAnswerTriggered;
        std::function<void()> onCorrectAnswerHighlighted;
    };

    GameDisplay(Callbacks callbacks, const QuestionTimings& timings);

    /// What it shows next, once it has slid out.
    Ref<Question> nextQuestionData;

    [[nodiscard]] const Ref<Question>& question() const { return question_; }
    /// Fills the panel, and parks it out of sight.
    void setQuestion(const Ref<Question>& question);

    void slideIn(std::optional<double> duration = {});
    void slideOut();
    /// As if the player had tapped the correct answer, with a joker.
    void fakeCorrectAnswer();
    /// Every answer that reads as the correct one, and the one chosen if it is wrong.
    void showAnswerResults(int choice);

private:
    using AnswerPtr = display::Ptr<AnswerButton>;

    void draw() override;
    [[nodiscard]] bool showsCorrectAnswer(std::size_t index) const;
    /// The first, from the top, that reads as the correct answer.
    [[nodiscard]] std::size_t correctAnswerIndex() const;
    void fadeIn(AnswerButton& button, double delay);
    void becomeAnswerable();
    void answer(int choice, bool isJoker);

    Callbacks callbacks_;
    QuestionTimings timings_;
    Ref<Question> question_;
    display::Ptr<QuestionDisplayer> questionBox_;
    std::vector<AnswerPtr> answers_;
    /// The place among the question's own answers of the one that each button shows.
    std::array<int, 3> choices_{0, 1, 2};
    display::Animator clock_{this};
    std::optional<ShakeEffect> correctAnswerShake_;
};

} // namespace brivio
