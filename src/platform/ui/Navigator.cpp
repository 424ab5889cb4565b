/*
 * Shows one registered screen at a time and moves between them with an optional transition.
 * showScreen makes the new screen active, keeps the old one in leaving_ until the transition ends,
 * and finishTransition then removes or disposes it. Callbacks and listeners may call back into the
 * navigator midway, so state is updated before they run and checked again afterwards.
 */
#include "platform/ui/Navigator.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Guard.h"
#include "platform/ui/Screen.h"

namespace ui {

void Navigator::addScreen(const QString& id, Registration registration)
{
    registrations_.insert_or_assign(id, std::move(registration));
}

QStringList Navigator::screenIDs() const
{
    QStringList ids;
    for (const auto& registration : registrations_)
        ids << registration.first;
    return ids;
}

Navigator::Registration& Navigator::getScreen(const QString& id)
{
    if (!hasScreen(id))
        throw runtime::Error("No screen is registered as " + id);
    return registrations_.at(id);
}

ControlPtr Navigator::showScreen(const QString& id)
{
    if (active_.screen && id == active_.id)
        return active_.screen;
    interruptTransition();
    // prepare runs before the exchange, so an unknown id throws while the active screen is still
    // in place.
    leaving_ = std::exchange(active_, prepare(id));
    const ControlPtr from = leaving_->screen;
    ControlPtr to = active_.screen;

    // The new screen may show yet another from its initialize(), and so may a listener.
    const auto isCurrent = [this, showing = ++showings_] { return showing == showings_ && isInTransition(); };
    fit(to);
    runtime::guarded([&] { addChild(to); });
    if (isCurrent())
        dispatchEventWith(TRANSITION_START);
    const auto done = bind([this, isCurrent] {
        if (isCurrent())
            finishTransition();
    });
    if (isCurrent() && transition_)
        transition_(from, to, done);
    else
        done();
    return to;
}

Navigator::Showing Navigator::prepare(const QString& id)
{
    // A copy, so that the callbacks below may change the registrations without pulling this one
    // away.
    const Registration registration = getScreen(id);
    const ControlPtr screen = registration.instance ? registration.instance : registration.create();
    if (registration.properties)
        registration.properties(*screen);
    if (auto* navigable = dynamic_cast<Navigable*>(screen.get())) {
        navigable->screenID_ = id;
        navigable->owner_ = this;
    }
    // A kept instance may still be where an earlier slide left it, a full width to the side.
    screen->setX(0);
    return {id, screen, registration.instance != nullptr};
}

void Navigator::interruptTransition()
{
    // A loop, because a listener to the completion event may start another transition.
    while (isInTransition()) {
        animation_.stop();
        active_.screen->setX(0);
        finishTransition();
    }
}

void Navigator::finishTransition()
{
    // leaving_ must hold a value here. It is emptied before the event goes out, so that a listener
    // can show another screen.
    const Showing left = *std::exchange(leaving_, {});
    dispatchEventWith(TRANSITION_COMPLETE);
    // The first screen shown replaces none. The second test spares an instance that a listener has
    // just brought back.
    if (!left.screen || left.screen == active_.screen)
        return;
    if (left.kept)
        removeChild(left.screen);
    else
        left.screen->dispose();
}

void Navigator::fit(const ControlPtr& screen)
{
    if (screen)
        screen->setSize(room().resolve(display::stage().size()));
}

void Navigator::arrange()
{
    setMeasuredSize(display::stage().size());
    fit(active_.screen);
}

void Navigator::onDispose()
{
    // Kept instances that are not on display have no parent to dispose them, so they are disposed
    // through their registrations.
    for (const auto& [id, registration] : std::exchange(registrations_, {})) {
        if (registration.instance)
            registration.instance->dispose();
    }
    active_ = {};
    leaving_.reset();
    Control::onDispose();
}

void Slide::operator()(const ControlPtr& oldScreen, const ControlPtr& newScreen, std::function<void()> done) const
{
    auto* navigator = dynamic_cast<Navigator*>(newScreen ? newScreen->parent() : nullptr);
    if (!oldScreen || !navigator)
        return done();

    // The sign sets the direction. At width 400 and progress 0.25, sliding in from the right puts
    // the old screen at -100 and the new one at 300; from the left, at 100 and -300.
    const double distance = from == Align::Left ? -newScreen->width() : newScreen->width();
    const auto move = [oldScreen, newScreen, distance](double progress) {
        oldScreen->setX(-distance * progress);
        newScreen->setX(distance * (1 - progress));
    };
    // Puts the new screen outside at once, so that it does not cover the old one during the delay.
    move(0);
    const auto slide = newScreen->tween(
        duration,
        {.tracks = {{[] { return 0; }, move, 1}}, .ease = ease, .delay = delay, .onComplete = std::move(done)});
    navigator->stopWithTransition(slide);
}

} // namespace ui
