/*
 * Shows one answer through three buttons, of which one is visible at a time, so that a change of
 * look is only a change of visibility. The text and the width go to all three, which keeps the
 * hidden looks ready to be shown. Only the plain look reports taps, and trigger() passes them to
 * the owner's handler.
 */
#include "game/controls/playscreen/AnswerButton.h"

#include "game/controls/factory/ControlFactory.h"

namespace brivio {

namespace {

/// The race bar plays the sounds of an answer.
Ptr<ui::Button> silentButton(const char* style, ControlFactory::Callback onTriggered = {})
{
    return ControlFactory::getButton({}, style, std::move(onTriggered), std::nullopt);
}

} // namespace

AnswerButton::AnswerButton(Callback onTriggered)
    : onTriggered(std::move(onTriggered))
    , normal_(addChild(silentButton(ButtonsTheme::PLAY_ANSWER, bind(&AnswerButton::trigger))))
    , correct_(addChild(silentButton(ButtonsTheme::PLAY_ANSWER_CORRECT)))
    , wrong_(addChild(silentButton(ButtonsTheme::PLAY_ANSWER_WRONG)))
{
    normal_->setQuickHitAreaEnabled(true);
    correct_->setTouchable(false);
    wrong_->setTouchable(false);
    isAnswer();
}

void AnswerButton::setAnswer(const QString& answer)
{
    for (const Look& look : looks())
        look->setLabel(answer);
}

void AnswerButton::draw()
{
    double height = 0;
    for (const Look& look : looks()) {
        look->setWidth(width());
        // The tallest look sets the height, so it does not depend on which one is shown.
        height = std::max(height, ui::footprint(*look).height());
    }
    setMeasuredSize(0, height);
}

void AnswerButton::showOnly(const Look& shown)
{
    for (const Look& look : looks())
        look->setVisible(look == shown);
}

void AnswerButton::setAnswerable(bool answerable)
{
    // Only the plain look carries the enabled state, so it has to replace a correct or wrong look
    // left by the last question.
    isAnswer();
    normal_->setEnabled(answerable);
    setTouchable(answerable);
}

void AnswerButton::trigger()
{
    // A copy, since the handler may replace itself.
    if (const Callback handler = onTriggered)
        handler(*this);
}

} // namespace brivio
