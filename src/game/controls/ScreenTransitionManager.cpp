/*
 * Chooses the direction in which a navigator's screens slide, from a stack of the identifiers of
 * screens left by going forward. A new screen found in the stack is a return and slides in from
 * the left; one not found comes from the right. The public flags override this for a single
 * transition.
 */
#include "game/controls/ScreenTransitionManager.h"

#include "platform/ui/Screen.h"

namespace brivio {

namespace {

/// An identifier is registered with one class, so it is key enough.
QString keyOf(const ui::ControlPtr& screen)
{
    const auto* navigable = dynamic_cast<ui::Navigable*>(screen.get());
    return navigable ? navigable->screenID() : QString();
}

} // namespace

ScreenTransitionManager::ScreenTransitionManager(ui::Navigator& navigator, double duration, double delay)
    : duration(duration)
    , delay(delay)
{
    // The navigator keeps a callback bound to this object, so the manager must live as long as
    // transitions can run.
    navigator.setTransition(std::bind_front(&ScreenTransitionManager::transition, this));
}

void ScreenTransitionManager::transition(const ui::ControlPtr& oldScreen, const ui::ControlPtr& newScreen,
                                         std::function<void()> done)
{
    // All three flags are cleared even when the transition is skipped, so none leaks into a later
    // one.
    const bool forcePush = std::exchange(forcePushOnNextTransition, false);
    const bool forcePop = std::exchange(forcePopOnNextTransition, false);
    if (std::exchange(skipOnNextTransition, false)) {
        for (const auto& screen : {oldScreen, newScreen}) {
            if (screen)
                screen->setX(0);
        }
        return done();
    }

    // With A and B in the stack, going from C to B finds position 1 and cuts the stack to A alone.
    // A forced pop to a screen not in the stack slides back and leaves the stack alone; it also
    // wins over a forced push.
    const qsizetype position = stack_.indexOf(keyOf(newScreen));
    const bool isForward = !forcePop && (position < 0 || forcePush);
    if (isForward)
        stack_.append(keyOf(oldScreen));
    else if (position >= 0)
        stack_.resize(position);
    const ui::Slide slide{.from = isForward ? ui::Align::Right : ui::Align::Left, .duration = duration, .delay = delay};
    slide(oldScreen, newScreen, std::move(done));
}

} // namespace brivio
