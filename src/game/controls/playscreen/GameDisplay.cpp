/*
 * Takes one question through its cycle. setQuestion() fills the panel and parks it, slideIn()
 * brings it in and fades the answers in one by one, and taps count once the last delay is over. A
 * tap and a joker both end in answer(), which stops the animations and reports the choice;
 * showAnswerResults() and slideOut() are then up to the owner. choices_ links each button to an
 * answer of the question, so the owner deals in the question's own order, however the buttons are
 * shuffled.
 */
#include "game/controls/playscreen/GameDisplay.h"

#include "game/AppParams.h"
#include "game/Design.h"
#include "game/backend/Config.h"
#include "game/controls/playscreen/AnswerButton.h"
#include "game/controls/playscreen/QuestionDisplayer.h"
#include "game/model/Turn.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Random.h"

namespace brivio {

namespace {

using display::Ease;

constexpr auto DELAY_BEFORE_CORRECT_ANSWER_SHAKE = "DELAY_BEFORE_CORRECT_ANSWER_SHAKE";

constexpr int ANSWERS = 3;
constexpr double GAP = GameDisplay::GAP;
constexpr double ANSWER_SWELL = 1.05;
constexpr double ANSWER_SETTLE_DURATION = 0.05;

} // namespace

QuestionTimings QuestionTimings::fromConfig()
{
    return {.slideInDuration = Config::getNumber(Turn::QUESTION_SLIDE_IN_DURATION),
            .slideOutDuration = Config::getNumber(Turn::QUESTION_SLIDE_OUT_DURATION),
            .delayAfterQuestion = Config::getNumber(Turn::DELAY_AFTER_QUESTION),
            .answerFadeInDelay = Config::getNumber(Turn::ANSWER_FADE_IN_DELAY),
            .answerFadeInDuration = Config::getNumber(Turn::ANSWER_FADE_IN_DURATION)};
}

GameDisplay::GameDisplay(Callbacks callbacks, const QuestionTimings& timings)
    : callbacks_(std::move(callbacks))
    , timings_(timings)
    , questionBox_(add<QuestionDisplayer>())
{
    // The handler keeps the button's place and looks the choice up at the tap, since choices_
    // changes with each question.
    for (int index = 0; index < ANSWERS; ++index)
        answers_.push_back(add<AnswerButton>([this, index](AnswerButton&) { answer(choices_.at(index), false); }));
    setQuestion(nullptr);
}

void GameDisplay::draw()
{
    const double width = display::stage().width() - 2 * dp(PADDING);
    questionBox_->setWidth(width);
    double top = ui::footprint(*questionBox_).height() + dp(GAP);
    for (const AnswerPtr& button : answers_) {
        button->setWidth(width);
        // The height must be up to date before the pivot and the position are derived from it.
        // With a box 200 high, buttons of 60 and gaps of 20, the centres fall at 250, 330 and 410,
        // and the panel measures 460.
        button->validate();
        button->centerPivot();
        button->setPosition(width / 2, top + button->height() / 2);
        top += button->height() + dp(GAP);
    }
    setMeasuredSize(width, top);
}

void GameDisplay::setQuestion(const Ref<Question>& question)
{
    question_ = question;
    setVisible(false);
    setTouchable(false);
    // Just past the right edge, which is also where the tween of slideIn() starts from. Without a
    // question the panel stays parked here, with its old texts.
    setX(display::stage().width() + 1);
    if (!question)
        return;
    questionBox_->setQuestion(question);
    // Back to the question's own order, which stands if nothing is shuffled. After a shuffle to
    // {2, 0, 1}, the top button shows answer 2 and its tap reports 2.
    choices_ = {0, 1, 2};
    if (AppParams::PRESET.SHUFFLE_ANSWERS)
        runtime::Random::shuffle(choices_);
    const auto texts = question->answers();
    for (int index = 0; index < ANSWERS; ++index) {
        answers_[index]->setAnswer(texts.at(choices_.at(index)));
        answers_[index]->enable();
    }
}

bool GameDisplay::showsCorrectAnswer(std::size_t index) const
{
    return question_->isCorrectAnswer(choices_.at(index));
}

std::size_t GameDisplay::correctAnswerIndex() const
{
    // Needs a question with a correct answer among the three: otherwise at() throws once the index
    // reaches 3.
    std::size_t index = 0;
    while (!showsCorrectAnswer(index))
        ++index;
    return index;
}

void GameDisplay::slideIn(std::optional<double> duration)
{
    setVisible(true);
    clock_.tween(*this, duration.value_or(timings_.slideInDuration), {.x = 0, .ease = Ease::InOut});
    // The given duration changes the slide alone. With a delay of 1 s after the question and 0.5 s
    // between answers, the fades start at 1, 1.5 and 2 s, and taps count from 2.5 s, even if the
    // last fade is still running.
    double delay = timings_.delayAfterQuestion;
    for (const AnswerPtr& button : answers_) {
        fadeIn(*button, delay);
        delay += timings_.answerFadeInDelay;
    }
    clock_.after(delay, &GameDisplay::becomeAnswerable);
}

void GameDisplay::fadeIn(AnswerButton& button, double delay)
{
    const double duration = timings_.answerFadeInDuration;
    button.setAlpha(0);
    button.setScale(1);
    clock_.tween(button, duration, {.alpha = 1, .ease = Ease::In, .delay = delay});
    clock_.tween(button, duration, {.scale = ANSWER_SWELL, .delay = delay});
    // Starts when the swell ends, so that the two scale tweens follow each other.
    clock_.tween(button, ANSWER_SETTLE_DURATION, {.scale = 1, .ease = Ease::Out, .delay = delay + duration});
}

void GameDisplay::becomeAnswerable()
{
    setTouchable(true);
    // A negative setting turns off both the shake and its callback; zero allows them at once.
    if (const double hesitation = Config::getNumber(DELAY_BEFORE_CORRECT_ANSWER_SHAKE); hesitation >= 0) {
        correctAnswerShake_.emplace(answers_.at(correctAnswerIndex()), clock_, ShakeOptions{.firstDelay = hesitation});
        clock_.after(hesitation, callbacks_.onCorrectAnswerHighlighted);
    }
}

void GameDisplay::fakeCorrectAnswer()
{
    answer(choices_.at(correctAnswerIndex()), true);
}

// Fade-ins cut short leave their answers as transparent as they still were, until the panel next slides in; a swell
// cut short comes back to rest, so that the results show at the panel's width.
void GameDisplay::answer(int choice, bool isJoker)
{
    // This also drops a pending becomeAnswerable(), which would make the panel touchable after a
    // joker used during the fade-ins, and a highlight callback that is still due.
    clock_.purge();
    for (const AnswerPtr& button : answers_)
        button->setScale(1);
    correctAnswerShake_.reset();
    // Last, since the owner may start new tweens from here, for instance with slideOut(), and a
    // later purge would remove them.
    callbacks_.onAnswerTriggered(choice, isJoker);
}

void GameDisplay::showAnswerResults(int choice)
{
    for (std::size_t index = 0; index < answers_.size(); ++index) {
        const AnswerPtr& button = answers_.at(index);
        // Tested before the choice, so that a chosen answer that reads as correct is not marked
        // wrong.
        if (showsCorrectAnswer(index))
            button->isCorrect();
        else if (choices_.at(index) == choice)
            button->isWrong();
        else
            button->disable();
    }
}

void GameDisplay::slideOut()
{
    setTouchable(false);
    // nextQuestionData is read when the slide ends, so the owner can still set it during the
    // slide. The new question is only parked; it takes another slideIn() to show it.
    clock_.tween(
        *this, timings_.slideOutDuration,
        {.x = -display::stage().width(), .ease = Ease::InOut, .onComplete = [this] { setQuestion(nextQuestionData); }});
}

} // namespace brivio
