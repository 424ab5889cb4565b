/*
 * Drives a question panel without the play screen around it. The fixture stands in for that
 * screen: the panel reports an answer through a callback, the fixture records it and tells the
 * panel at once to show the results. The tests then read the buttons' styles and their opacity.
 * Since the answers are shuffled, buttons are found by their text or by their place from the top,
 * never by a fixed index. A question must be set before the panel slides in.
 */
#include "game/App.h"
#include "game/controls/playscreen/AnswerButton.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigator.h"

namespace brivio {

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Lt;

/// A question panel alone on the stage, whose three answers fade in over 2 s each, 0.1 s apart, from the start of its
/// slide; its second answer reads as the correct one. The answers are shuffled as in the released game.
class QuestionPanel : public Journey {
protected:
    QuestionPanel()
    {
        launch();
        pilot.until(Screens::WELCOME_SCREEN);
        App::instance().activeScreen()->setVisible(false);
        panel = display::stage().add<GameDisplay>(
            GameDisplay::Callbacks{.onAnswerTriggered = [this](int choice, bool isJoker) { answered(choice, isJoker); },
                                   .onCorrectAnswerHighlighted = [] {}},
            QuestionTimings{.slideOutDuration = 0.3, .answerFadeInDelay = 0.1, .answerFadeInDuration = 2});
    }

    void show()
    {
        panel->setQuestion(question);
        panel->slideIn();
    }

    // Reached from within a tap or a jostle, so the choice is recorded and the results are showing
    // when that call returns.
    void answered(int choice, bool isJoker)
    {
        choices.push_back({choice, isJoker});
        panel->showAnswerResults(choice);
    }

    /// From the top.
    [[nodiscard]] std::vector<AnswerButton*> buttons() const
    {
        std::vector<AnswerButton*> found;
        for (const auto& child : panel->children()) {
            if (auto* button = dynamic_cast<AnswerButton*>(child.get()))
                found.push_back(button);
        }
        return found;
    }

    // Counts matches alone: nth goes down just when the text fits, so 1 skips the first "Paris"
    // and returns the second. Throws when there are too few.
    [[nodiscard]] AnswerButton& buttonReading(const QString& answer, int nth = 0) const
    {
        for (AnswerButton* button : buttons()) {
            if (button->answer() == answer && nth-- == 0)
                return *button;
        }
        throw Error("No such answer: " + answer);
    }

    [[nodiscard]] std::vector<double> alphas() const
    {
        std::vector<double> found;
        for (const AnswerButton* button : buttons())
            found.push_back(button->alpha());
        return found;
    }

    /// The styles of the looks that the two answers reading "Paris" and the one reading "Rome" show.
    [[nodiscard]] QStringList looks() const
    {
        // A button holds several looks as children and shows the one for its state, so the visible
        // ones tell how the answer was judged.
        QStringList found;
        for (const AnswerButton* button :
             {&buttonReading("Paris"), &buttonReading("Paris", 1), &buttonReading("Rome")}) {
            for (const auto& child : button->children()) {
                if (const auto* look = dynamic_cast<const ui::Button*>(child.get()); look && look->isVisible())
                    found << look->styleNames().join(' ');
            }
        }
        return found;
    }

    void tapOn(const AnswerButton& button) { pilot.tap(button.globalBounds().center()); }

    const Ref<Question> question = make<Question>("Capital of France?", "Paris", "Paris", "Rome", 2);
    display::Ptr<GameDisplay> panel;
    // The choice and whether a jostle made it, in the order in which they came.
    std::vector<std::pair<int, bool>> choices;
};

TEST_F(QuestionPanel, AnyAnswerThatReadsAsTheCorrectOneIsCorrectWhereverItStands)
{
    show();
    // The third answer starts 0.2 s late and takes 2 s, so by 2.2 s all three have faded in.
    pilot.wait(2.5);
    tapOn(buttonReading("Paris", 1));
    ASSERT_EQ(choices.size(), 1u);
    // Both answers reading "Paris" are marked, whichever of them was tapped.
    EXPECT_THAT(
        looks(),
        ElementsAre(ButtonsTheme::PLAY_ANSWER_CORRECT, ButtonsTheme::PLAY_ANSWER_CORRECT, ButtonsTheme::PLAY_ANSWER));

    show();
    pilot.wait(2.5);
    tapOn(buttonReading("Rome"));
    // After a wrong answer the right ones are marked as well, so the player sees what was correct.
    EXPECT_THAT(looks(),
                ElementsAre(ButtonsTheme::PLAY_ANSWER_CORRECT, ButtonsTheme::PLAY_ANSWER_CORRECT,
                            ButtonsTheme::PLAY_ANSWER_WRONG));

    // A jostle gives an answer that reads as the correct one.
    show();
    pilot.wait(2.5);
    panel->fakeCorrectAnswer();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_TRUE(choices.back().second);
    // The choice is an index into the question's own answers, not a place on the shuffled panel.
    EXPECT_EQ(question->answers().at(choices.back().first), "Paris");
    EXPECT_THAT(
        looks(),
        ElementsAre(ButtonsTheme::PLAY_ANSWER_CORRECT, ButtonsTheme::PLAY_ANSWER_CORRECT, ButtonsTheme::PLAY_ANSWER));
}

TEST_F(QuestionPanel, AnEarlyAnswerOrJostleLeavesTheAnswersAsFarFadedInAsTheyCameUntilTheNextSlide)
{
    // The same checks run for a tap and for a jostle, one after the other on the same panel.
    const std::function<void()> answers[] = {[this] { tapOn(buttonReading("Rome")); },
                                             [this] { panel->fakeCorrectAnswer(); }};
    for (const auto& answer : answers) {
        show();
        // Less than the 2 s that a fade takes, so no answer is fully there yet; the top one, which
        // began 0.2 s before the third, is furthest along.
        pilot.wait(1.7);
        answer();
        const std::vector<double> reached = alphas();
        EXPECT_THAT(reached, Each(Lt(1)));
        EXPECT_GT(reached.at(0), reached.at(2));
        pilot.wait(1);
        // A second later the values are still exactly those: the answer has stopped the fades, and
        // they neither finish nor start over.
        EXPECT_EQ(alphas(), reached);

        // The next question is handed over before the slide out, which takes 0.3 s; the wait
        // covers it.
        panel->nextQuestionData = question;
        panel->slideOut();
        pilot.wait(0.5);
        panel->slideIn();
        // Read without a wait: sliding in sets the answers back to invisible at once, and the
        // fades then run in full.
        EXPECT_THAT(alphas(), ElementsAre(0, 0, 0));
        pilot.wait(2.5);
        EXPECT_THAT(alphas(), ElementsAre(1, 1, 1));
        // Leaves the panel slid out, so that the second round can begin with show() again.
        panel->slideOut();
        pilot.wait(0.5);
    }
}

} // namespace

} // namespace brivio
