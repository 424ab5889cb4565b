#pragma once

#include "platform/runtime/EventDispatcher.h"

namespace runtime {

/// The application's state. A change is a request: its event arrives from the loop, between frames.
class Lifecycle {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<> EXITING{"exiting"};

    [[nodiscard]] static EventDispatcher& events();
    [[nodiscard]] static bool isActive();
    [[nodiscard]] static bool hasExited();

    static void activate();
    static void deactivate();
    /// Ends the loop, after the EXITING event.
    static void exit();
};

} // namespace runtime
