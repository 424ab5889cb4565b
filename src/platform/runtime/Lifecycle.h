#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <QStringList>

namespace runtime {

/// The application's state. A change is a request: its event arrives from the loop, between frames.
class Lifecycle {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<> EXITING{"exiting"};
    /// Another application has opened this one. On a phone its arguments are the address and that application's id.
    static constexpr EventType<QStringList> INVOKE{"invoke"};

    [[nodiscard]] static EventDispatcher& events();
    [[nodiscard]] static bool isActive();
    [[nodiscard]] static bool hasExited();

    static void activate();
    static void deactivate();
    /// Ends the loop, after the EXITING event.
    static void exit();
};

} // namespace runtime
