/*
 * Counts down to the end of the current ticket cycle in minutes and seconds. updateRegenCycle()
 * reads the end time and starts a frame callback, showTimeLeft(), which splits the remaining time
 * into digits. The callback stops itself when no time is left, and TICKETS_CHANGED starts it
 * again.
 */
#include "game/controls/player/TicketsCountDown.h"

#include "game/assets/Assets.h"
#include "game/backend/ServerDate.h"
#include "game/controls/Groups.h"
#include "game/data/Tickets.h"

namespace brivio {

namespace {

constexpr double DIGIT_GAP = 1;
constexpr double SEPARATOR_GAP = 2;
constexpr double PADDING_TOP = 1;
/// How far the background is tucked behind the widget above.
constexpr double PIVOT_Y = 13;

} // namespace

TicketsCountDownDigit::TicketsCountDownDigit()
    : image_(add<display::Image>())
{
    setSize(10_dp, 14_dp);
}

void TicketsCountDownDigit::draw()
{
    // The digit is part of the symbol's name, so it must be from 0 to 9.
    image_->setTexture(AppAssets::getFixed(QString("TournamentTicketsCountDownDigit%1").arg(digit_))->texture());
    ui::place(*image_, localBounds(), Align::Center, Align::Middle);
}

TicketsCountDownSection::TicketsCountDownSection(bool addSeparatorAfter)
    : Group(ui::HorizontalLayout{.verticalAlign = Align::Middle})
{
    const auto addGap = [this](double width) { add<Spacer>(Spacer::Size{.width = width}); };
    setClipContent(false);
    digitLeft_ = add<TicketsCountDownDigit>();
    addGap(DIGIT_GAP);
    digitRight_ = add<TicketsCountDownDigit>();
    if (addSeparatorAfter) {
        addGap(SEPARATOR_GAP);
        addChild(AppAssets::getFixed("TournamentTicketsCountDownSplitterSymbol"));
        addGap(SEPARATOR_GAP);
    }
}

void TicketsCountDownSection::setValue(int value)
{
    // 47 becomes 4 and 7, and 5 becomes 0 and 5. The value must be from 0 to 99 for each half to
    // be one digit.
    digitLeft_->setDigit(value / 10);
    digitRight_->setDigit(value % 10);
}

TicketsCountDown::TicketsCountDown()
    : Group(ui::HorizontalLayout{.padding = dp({PADDING_TOP, 0, 0}), .horizontalAlign = Align::Center})
    , minutes_(add<TicketsCountDownSection>())
    , seconds_(add<TicketsCountDownSection>(false))
{
    setSize(60_dp, 30_dp);
    setBackground(AppAssets::getScale9("TournamentTicketsCountDownBG"));
    background()->setPivotY(dp(PIVOT_Y));
}

void TicketsCountDown::updateRegenCycle()
{
    regenCycleEndsAt_ = Tickets::getNextRegenCycleEnd();
    // Ends the callback of the previous cycle, so that repeated updates do not leave several
    // running.
    ticking_.stop();
    ticking_ = everyFrame(&TicketsCountDown::showTimeLeft);
    // Shows the right time without waiting for a frame. It comes after the assignment because it
    // may have to stop that very animation.
    showTimeLeft();
}

void TicketsCountDown::initialize()
{
    App::addEventListener(AppEvent::TICKETS_CHANGED, this, &TicketsCountDown::updateRegenCycle);
    updateRegenCycle();
}

void TicketsCountDown::showTimeLeft()
{
    // Without a cycle end the time left is zero, which hides the tab just as an expired one does.
    const Millis left = regenCycleEndsAt_ ? *regenCycleEndsAt_ - ServerDate::get() : Millis::zero();
    setVisible(left > Millis::zero());
    if (!isVisible())
        return ticking_.stop();
    // Fractions of a second are cut off: 61,500 ms shows 01 and 01, and the last 999 ms show 00
    // and 00.
    const std::chrono::hh_mm_ss time(left);
    minutes_->setValue(static_cast<int>(time.minutes().count()));
    seconds_->setValue(static_cast<int>(time.seconds().count()));
}

} // namespace brivio
