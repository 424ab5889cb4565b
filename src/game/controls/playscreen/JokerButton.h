#pragma once

#include "game/effect/ShakeEffect.h"
#include "game/model/Question.h"
#include "platform/ui/Button.h"

namespace brivio {

/// The button that jostles a question. It is armed only when the player can pay, and cools down after each use.
/// It only reports the tap: answering and paying are its owner's business.
class JokerButton : public ui::Control {
public:
    explicit JokerButton(display::Animator& parentClock, std::function<void()> onJokerCallback = {});

    /// Disarms it, and arms it again after the delay.
    void questionDisplayed(const Ref<Question>& question, double delay);
    void questionAnswered();
    void gameEnded();

private:
    void draw() override;
    [[nodiscard]] bool canPay() const;
    void setArmed(bool isArmed);
    void calmDown();
    void use();
    void countDown(int seconds);
    void celebrateReturn();

    std::function<void()> onJokerCallback_;
    int cooldownSeconds_;
    Ref<Question> question_;
    display::Ptr<ui::Button> jokerBtn_;
    display::Ptr<ui::Button> countDownBtn_;
    display::Animator clock_{this};
    display::Animation arming_;
    std::optional<ShakeEffect> shake_;
};

} // namespace brivio
