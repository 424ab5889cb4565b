#pragma once

#include "platform/ui/Navigator.h"

namespace brivio {

/// Slides a navigator's screens: back for a screen that was left earlier, forward for any other.
class ScreenTransitionManager {
public:
    ScreenTransitionManager(ui::Navigator& navigator, double duration, double delay);

    // Seconds.
    double duration;
    double delay;

    // Each holds for one transition.
    bool forcePushOnNextTransition = false;
    bool forcePopOnNextTransition = false;
    bool skipOnNextTransition = false;

private:
    void transition(const ui::ControlPtr& oldScreen, const ui::ControlPtr& newScreen, std::function<void()> done);

    QStringList stack_;
};

} // namespace brivio
