#pragma once

#include "game/assets/SoundUnit.h"
#include "platform/display/Image.h"
#include "platform/runtime/Timer.h"
#include "platform/ui/Control.h"

namespace brivio {

class TurnChronoDigit : public display::Image {
public:
    explicit TurnChronoDigit(int digit = 0) { setDigit(digit); }

    void setDigit(int digit);
};

/// Shows the seconds that are left, with as many digits as it starts with. It never ends a turn itself.
class TurnChrono : public ui::Control {
public:
    explicit TurnChrono(int seconds);

    [[nodiscard]] int currentValueSeconds() const { return seconds_; }
    void start();
    void stop();
    /// Skips some seconds, silently.
    void advanceTime(int seconds);

private:
    void onDispose() override;
    void tick();

    int seconds_;
    std::vector<display::Ptr<TurnChronoDigit>> digits_;
    runtime::Timer timer_;
    SoundUnitPtr lastSecondsSound_;
};

} // namespace brivio
