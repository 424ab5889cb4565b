/*
 * Leads the joker through arming, use and cool-down, on a clock attached to the owner's.
 * questionDisplayed() arms it after a delay if the player has the coins, and a tap reaches use(),
 * which reports it and starts the countdown. Arming works on the enabled state and the cool-down
 * on visibility, so the two run independently: a new question can arm the button while the
 * countdown still hides it.
 */
#include "game/controls/playscreen/JokerButton.h"

#include "game/assets/SoundManager.h"
#include "game/backend/Config.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/data/GameData.h"
#include "game/effect/StarPopEffect.h"
#include "game/localization/getLS.h"

#include <numbers>

namespace brivio {

namespace {

constexpr auto JOKER_SHAKE_FIRST_DELAY = "JOKER_SHAKE_FIRST_DELAY";
constexpr auto JOKER_DELAY_AFTER_USE_SECONDS = "JOKER_DELAY_AFTER_USE_SECONDS";

constexpr double RETURN_VOLUME = 0.6;

} // namespace

JokerButton::JokerButton(display::Animator& parentClock, std::function<void()> onJokerCallback)
    : onJokerCallback_(std::move(onJokerCallback))
    , cooldownSeconds_(Config::getInt(JOKER_DELAY_AFTER_USE_SECONDS))
    , jokerBtn_(addChild(ControlFactory::getButton(getLS("STD_JOKER"), ButtonsTheme::PLAY_JOKER,
                                                   bind(&JokerButton::use), CoinsIncrementSnd)))
    , countDownBtn_(addChild(ControlFactory::getButton("0", ButtonsTheme::PLAY_JOKER_COUNTDOWN)))
{
    clock_.attach(parentClock);
    setArmed(false);
    countDownBtn_->setEnabled(false);
    countDownBtn_->setVisible(false);
}

void JokerButton::draw()
{
    const QSizeF size = ui::footprint(*jokerBtn_);
    // Both buttons share one width, and the measured size covers the larger of them, so swapping
    // them does not change the layout.
    countDownBtn_->setWidth(size.width());
    setMeasuredSize(size.expandedTo(ui::footprint(*countDownBtn_)));
}

bool JokerButton::canPay() const
{
    // The price depends on the question's difficulty, so without a question there is nothing to
    // pay for.
    return question_ && GameData::hasEnoughCoins(GameData::getJostleQuestionPrice(question_->difficulty));
}

void JokerButton::setArmed(bool isArmed)
{
    jokerBtn_->setEnabled(isArmed);
    jokerBtn_->setTouchable(isArmed);
}

void JokerButton::calmDown()
{
    // An arming still pending would otherwise enable the button after its question is over.
    arming_.stop();
    shake_.reset();
}

void JokerButton::questionDisplayed(const Ref<Question>& question, double delay)
{
    question_ = question;
    // Clears the arming and the shake of the previous question first. If the coins are short, the
    // button simply stays disarmed.
    questionAnswered();
    if (!canPay())
        return;
    arming_ = clock_.after(delay, [this] { setArmed(true); });
    const double firstDelay = Config::getInt(JOKER_SHAKE_FIRST_DELAY);
    shake_.emplace(jokerBtn_, clock_,
                   ShakeOptions{.duration = 0.35, .distance = 10, .movesPerShake = 7, .firstDelay = firstDelay});
}

void JokerButton::questionAnswered()
{
    setArmed(false);
    calmDown();
}

void JokerButton::gameEnded()
{
    // The enabled state is left alone here, unlike in questionAnswered(). A cool-down under way
    // also goes on.
    jokerBtn_->setTouchable(false);
    calmDown();
}

void JokerButton::use()
{
    if (onJokerCallback_)
        onJokerCallback_();
    calmDown();
    countDown(cooldownSeconds_);
}

void JokerButton::countDown(int seconds)
{
    // Each call shows one number and schedules the next. From 3, the label reads 3, 2 and 1 for a
    // second each, then the call with 0 brings the joker back. A cool-down of zero skips the wait.
    const bool isCoolingDown = seconds > 0;
    jokerBtn_->setVisible(!isCoolingDown);
    countDownBtn_->setVisible(isCoolingDown);
    countDownBtn_->setLabel(QString::number(seconds));
    if (isCoolingDown)
        clock_.after(1, [this, seconds] { countDown(seconds - 1); });
    else if (canPay())
        celebrateReturn();
}

void JokerButton::celebrateReturn()
{
    constexpr double turn = 2 * std::numbers::pi;
    // The stars go into the parent, so the strip along the button's top edge is given in the
    // parent's coordinates. The button must have a parent by then.
    StarPopEffect::add(*parent(), {x(), y(), width(), 1},
                       {.density = 0.1,
                        .duration = 0.8,
                        .angle = {0, -turn},
                        .distance = {20_dp, 80_dp},
                        .startScale = {0, 0.2},
                        .endScale = {0.3, 1.1},
                        .endRotation = {0, turn}});
    SoundManager::play(FriendJostledJostleSnd, RETURN_VOLUME);
}

} // namespace brivio
