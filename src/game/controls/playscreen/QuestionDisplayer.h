#pragma once

#include "game/model/Question.h"
#include "platform/ui/Label.h"

namespace brivio {

class QuestionPicDisplayer;

/// The box with a question's text, picture and difficulty. Its owner gives it a width; its height is the same for
/// every question, and a long text shrinks to fit.
class QuestionDisplayer : public ui::Control {
public:
    QuestionDisplayer();

    [[nodiscard]] const Ref<Question>& question() const { return question_; }
    void setQuestion(const Ref<Question>& question);
    /// The stars of the question's difficulty; null without a question.
    [[nodiscard]] ui::ObjectPtr displayedPicto() const;

private:
    void initialize() override;
    void draw() override;

    Ref<Question> question_;
    display::Ptr<QuestionPicDisplayer> picture_;
    display::Ptr<ui::Label> label_;
    ui::Objects pictos_;
    double maxLabelHeight_ = 0;
};

} // namespace brivio
