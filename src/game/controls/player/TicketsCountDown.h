/*
 * Declares the count-down tab as a group of two sections, each made of two digit images. Values go
 * down from the tab to the sections and on to the digits, and only the digits store what is shown.
 */
#pragma once

#include "game/Design.h"
#include "platform/ui/Group.h"

namespace display {
class Image;
}

namespace brivio {

class TicketsCountDownDigit : public ui::Control {
public:
    TicketsCountDownDigit();

    [[nodiscard]] int digit() const { return digit_; }
    void setDigit(int digit) { update(digit_, digit); }

private:
    void draw() override;

    int digit_ = 0;
    Ptr<display::Image> image_;
};

/// Two digits.
class TicketsCountDownSection : public ui::Group {
public:
    explicit TicketsCountDownSection(bool addSeparatorAfter = true);

    // Put together from the digits, so 4 and 7 give 47.
    [[nodiscard]] int value() const { return 10 * digitLeft_->digit() + digitRight_->digit(); }
    void setValue(int value);

private:
    Ptr<TicketsCountDownDigit> digitLeft_;
    Ptr<TicketsCountDownDigit> digitRight_;
};

/// The tab under the tickets widget with the minutes and seconds until the next ticket. Hidden while none is coming.
class TicketsCountDown : public ui::Group {
public:
    TicketsCountDown();

    // Reads the cycle's end anew and restarts the ticking, even if the tab was hidden.
    void updateRegenCycle();
    [[nodiscard]] const TicketsCountDownSection& minutesSection() const { return *minutes_; }
    [[nodiscard]] const TicketsCountDownSection& secondsSection() const { return *seconds_; }

private:
    void initialize() override;
    void showTimeLeft();

    // Empty when no ticket is on its way.
    OptionalDate regenCycleEndsAt_;
    // Kept so that it can be stopped when the time is up or a new cycle is read.
    display::Animation ticking_;
    Ptr<TicketsCountDownSection> minutes_;
    Ptr<TicketsCountDownSection> seconds_;
};

} // namespace brivio
