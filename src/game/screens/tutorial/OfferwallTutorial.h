#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Once per player and device, shows the coins and tickets counters of the home screen and then, in the shop that the
/// player opens from one of them, the free button that leads to the offer wall.
class OfferwallTutorial {
public:
    /// Design pixels.
    static constexpr double HINT_MARGIN = 40;

    [[nodiscard]] static bool canStartTutorial();
    /// `onComplete` runs once, when the shop or window that the hint led to is done with, or at once when the hint has
    /// to give up.
    static void start(Callback onComplete);
};

} // namespace brivio
