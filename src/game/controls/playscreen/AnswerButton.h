#pragma once

#include "platform/ui/Button.h"

namespace brivio {

/// One answer to a question, with its three looks: plain, correct and wrong. Its owner gives it a width.
class AnswerButton : public ui::Control {
public:
    using Callback = std::function<void(AnswerButton&)>;

    explicit AnswerButton(Callback onTriggered = {});

    Callback onTriggered;

    [[nodiscard]] const QString& answer() const { return normal_->label(); }
    void setAnswer(const QString& answer);

    void isAnswer() { showOnly(normal_); }
    void isCorrect() { showOnly(correct_); }
    void isWrong() { showOnly(wrong_); }
    // Both bring the plain look back.
    void enable() { setAnswerable(true); }
    void disable() { setAnswerable(false); }

private:
    using Look = display::Ptr<ui::Button>;

    void draw() override;
    [[nodiscard]] std::array<Look, 3> looks() const { return {normal_, correct_, wrong_}; }
    void showOnly(const Look& shown);
    void setAnswerable(bool answerable);
    void trigger();

    Look normal_;
    Look correct_;
    Look wrong_;
};

} // namespace brivio
