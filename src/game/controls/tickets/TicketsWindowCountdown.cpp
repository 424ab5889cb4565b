/*
 * Shows the time left as two-digit minutes and seconds. On each frame tick() takes the stored
 * cycle end minus the server time and passes the parts through the sections to their digits, which
 * rebuild their picture only on a change. The end is read again when the tickets change, and
 * shownTime() adds the shown digits back up.
 */
#include "game/controls/tickets/TicketsWindowCountdown.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/backend/ServerDate.h"
#include "game/controls/Groups.h"
#include "game/data/Tickets.h"
#include "game/event/AppEvent.h"

namespace brivio {

TicketsWindowCountDownDigit::TicketsWindowCountDownDigit()
{
    setSize(dp(DESIGN_WIDTH), dp(DESIGN_HEIGHT));
    setDigit(0);
}

void TicketsWindowCountDownDigit::setDigit(int digit)
{
    // digit_ starts at -1, so the constructor's setDigit(0) passes this test and creates the first
    // picture.
    if (std::exchange(digit_, digit) == digit)
        return;
    disposeAllChildren();
    const auto image = addChild(SecondaryAssets::getFixed("TicketsWindowCountdownDigit" + QString::number(digit)));
    ui::place(*image, {0, 0, dp(DESIGN_WIDTH), dp(DESIGN_HEIGHT)}, Align::Center, Align::Middle);
}

TicketsWindowCountDownSection::TicketsWindowCountDownSection(bool addSeparatorAfter)
    : Group(ui::HorizontalLayout{.verticalAlign = Align::Middle})
{
    const auto addGap = [this](double width) { add<Spacer>(Spacer::Size{.width = width}); };
    setClipContent(false);
    tens_ = add<TicketsWindowCountDownDigit>();
    addGap(DIGIT_GAP);
    units_ = add<TicketsWindowCountDownDigit>();
    if (!addSeparatorAfter)
        return;
    addGap(SEPARATOR_GAP);
    addChild(SecondaryAssets::getFixed("TicketsWindowCountdownSeparator"));
    addGap(SEPARATOR_GAP);
}

void TicketsWindowCountDownSection::setValue(int value)
{
    // Expects 0 to 99: 7 becomes 0 and 7.
    tens_->setDigit(value / 10);
    units_->setDigit(value % 10);
}

TicketsWindowCountdown::TicketsWindowCountdown()
    : Group(ui::HorizontalLayout{.padding = dp({0, 50, 0, 130}), .verticalAlign = Align::Middle})
    , minutes_(add<TicketsWindowCountDownSection>())
    , seconds_(add<TicketsWindowCountDownSection>(false))
{
    const auto plate = SecondaryAssets::getScale3("TicketsWindowCountdownBG");
    setHeight(plate->height());
    setBackground(plate);
    App::addEventListener(AppEvent::TICKETS_CHANGED, this, &TicketsWindowCountdown::updateRegenCycle);
    everyFrame(&TicketsWindowCountdown::tick);
    updateRegenCycle();
}

void TicketsWindowCountdown::updateRegenCycle()
{
    regenCycleEndsAt_ = Tickets::getNextRegenCycleEnd();
    tick();
}

std::chrono::seconds TicketsWindowCountdown::shownTime() const
{
    return std::chrono::seconds(minutes_->value() * 60 + seconds_->value());
}

void TicketsWindowCountdown::tick()
{
    // No end date, or one already past, gives zero. hh_mm_ss holds a negative duration by its
    // absolute value, so without the floor the display would count upwards after the end. With 1 h
    // 2 min 5 s left it shows 02 and 05.
    const Millis left = regenCycleEndsAt_ ? std::max(*regenCycleEndsAt_ - ServerDate::get(), Millis(0)) : Millis(0);
    const std::chrono::hh_mm_ss time(left);
    minutes_->setValue(static_cast<int>(time.minutes().count()));
    seconds_->setValue(static_cast<int>(time.seconds().count()));
}

} // namespace brivio
