/*
 * Holds the application's state in two flags, which change only in tasks posted to the loop.
 */
#include "platform/runtime/Lifecycle.h"

#include "platform/runtime/Timer.h"

#include <utility>

namespace runtime {

namespace {

bool active = true;
bool exited = false;

void setActiveLater(bool wanted)
{
    post(forever(), [wanted] {
        // Compared when the task runs, so a request that changes nothing sends no event, nor does
        // one that runs after the exit.
        if (!exited && std::exchange(active, wanted) != wanted)
            Lifecycle::events().dispatchEventWith(wanted ? Lifecycle::ACTIVATE : Lifecycle::DEACTIVATE);
    });
}

} // namespace

EventDispatcher& Lifecycle::events()
{
    static EventDispatcher dispatcher;
    return dispatcher;
}

bool Lifecycle::isActive()
{
    return active;
}

bool Lifecycle::hasExited()
{
    return exited;
}

void Lifecycle::activate()
{
    setActiveLater(true);
}

void Lifecycle::deactivate()
{
    setActiveLater(false);
}

void Lifecycle::exit()
{
    post(forever(), [] {
        // Set before the event, so its listeners already see hasExited() as true.
        if (!std::exchange(exited, true))
            events().dispatchEventWith(EXITING);
    });
}

} // namespace runtime
