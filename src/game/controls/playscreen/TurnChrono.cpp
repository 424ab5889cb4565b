/*
 * Counts seconds down on a row of digit pictures. The constructor builds the row and shows the
 * starting value, start() sets a timer going, and each tick takes off one second. A sound starts
 * when five seconds are left, and stop() or disposal ends it along with the timer.
 */
#include "game/controls/playscreen/TurnChrono.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"

namespace brivio {

namespace {

constexpr int LAST_SECONDS = 5;
constexpr int MIN_DIGITS = 2;
// Design pixels.
constexpr double DIGIT_GAP = 2;
constexpr double SECONDS_SYMBOL_GAP = 3;

} // namespace

void TurnChronoDigit::setDigit(int digit)
{
    setTexture(PlayScreenAssets::getFixed("PlayScreenCountDownDigit" + QString::number(digit))->texture());
}

TurnChrono::TurnChrono(int seconds)
    : seconds_(std::max(0, seconds))
{
    // The row is sized once, as the number can only fall: 7 shows as 07, and 120 gets three
    // digits.
    const qsizetype count = std::max<qsizetype>(MIN_DIGITS, QString::number(seconds_).size());
    double x = 0;
    while (std::ssize(digits_) < count) {
        const auto& digit = digits_.emplace_back(add<TurnChronoDigit>());
        digit->setX(x);
        x += digit->width() + dp(DIGIT_GAP);
    }
    const auto symbol = addChild(PlayScreenAssets::getFixed("PlayScreenCountDownSecondsSymbol"));
    // x already includes the gap after the last digit, so that is taken off again.
    symbol->setX(x + dp(SECONDS_SYMBOL_GAP - DIGIT_GAP));
    setSize(symbol->bounds().right(), digits_.front()->height());
    advanceTime(0);
}

void TurnChrono::start()
{
    // The timer gets as many ticks as there are seconds, so it ends by itself at zero.
    if (seconds_ > 0)
        timer_ = runtime::Timer::every(std::chrono::seconds(1), seconds_, this, &TurnChrono::tick);
}

void TurnChrono::stop()
{
    timer_.stop();
    // Emptying the field first lets stop() be called again, as disposal does, without stopping the
    // sound twice.
    if (const auto sound = std::exchange(lastSecondsSound_, nullptr))
        sound->stop();
}

void TurnChrono::advanceTime(int seconds)
{
    // Stays between zero and the present value: 3 less 5 gives 0, and a negative step changes
    // nothing.
    seconds_ = std::clamp(seconds_ - seconds, 0, seconds_);
    int rest = seconds_;
    // Filled from the right, with zeros in front: 47 sets 7, then 4, then 0 if there is a third
    // digit.
    for (auto digit = digits_.rbegin(); digit != digits_.rend(); ++digit, rest /= 10)
        (*digit)->setDigit(rest % 10);
}

void TurnChrono::tick()
{
    advanceTime(1);
    if (seconds_ == LAST_SECONDS)
        lastSecondsSound_ = SoundManager::play(PlayScreenLastSecondsSnd);
}

void TurnChrono::onDispose()
{
    stop();
    Control::onDispose();
}

} // namespace brivio
