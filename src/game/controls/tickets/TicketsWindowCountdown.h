#pragma once

#include "game/model/Types.h"
#include "platform/display/Image.h"
#include "platform/ui/Group.h"

namespace brivio {

/// A digit, centred in a cell of a fixed size.
class TicketsWindowCountDownDigit : public ui::Control {
public:
    static constexpr int DESIGN_WIDTH = 40;
    static constexpr int DESIGN_HEIGHT = 59;

    TicketsWindowCountDownDigit();

    [[nodiscard]] int digit() const { return digit_; }
    void setDigit(int digit);

private:
    int digit_ = -1;
};

class TicketsWindowCountDownSection : public ui::Group {
public:
    static constexpr int DIGIT_GAP = 1;
    static constexpr int SEPARATOR_GAP = 2;

    explicit TicketsWindowCountDownSection(bool addSeparatorAfter = true);

    [[nodiscard]] int value() const { return tens_->digit() * 10 + units_->digit(); }
    void setValue(int value);

private:
    ui::Ptr<TicketsWindowCountDownDigit> tens_;
    ui::Ptr<TicketsWindowCountDownDigit> units_;
};

/// The minutes and seconds until the next ticket. Hours are not shown.
class TicketsWindowCountdown : public ui::Group {
public:
    TicketsWindowCountdown();

    /// Reads the end of the cycle again, as it does by itself whenever the tickets change.
    void updateRegenCycle();
    [[nodiscard]] std::chrono::seconds shownTime() const;

private:
    void tick();

    ui::Ptr<TicketsWindowCountDownSection> minutes_;
    ui::Ptr<TicketsWindowCountDownSection> seconds_;
    OptionalDate regenCycleEndsAt_;
};

} // namespace brivio
