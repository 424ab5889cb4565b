#pragma once

#include "platform/ui/Control.h"

#include <map>

namespace ui {

/// Shows one registered screen at a time, at its own size, which is the stage's unless one is set.
class Navigator : public Control {
public:
    struct Registration {
        std::function<ControlPtr()> create; // for each showing; the screen is disposed when it is left
        ControlPtr instance; // or one screen that is kept
        std::function<void(Control&)> properties; // applied each time, before the screen is added
    };

    /// Either screen may be null. `done` may be called at once.
    using Transition = std::function<void(const ControlPtr& from, const ControlPtr& to, std::function<void()> done)>;

    static constexpr runtime::EventType<> TRANSITION_START{"transitionStart"};
    static constexpr runtime::EventType<> TRANSITION_COMPLETE{"transitionComplete"};

    template<class ScreenClass>
    void addScreen(const QString& id)
    {
        addScreen(id, {.create = [] { return make<ScreenClass>(); }});
    }

    void addScreen(const QString& id, Registration registration);
    [[nodiscard]] bool hasScreen(const QString& id) const { return registrations_.contains(id); }
    [[nodiscard]] QStringList screenIDs() const;
    /// Throws for an identifier that is not registered.
    [[nodiscard]] Registration& getScreen(const QString& id);

    /// Does nothing for the active identifier. A transition that is still running is finished first.
    ControlPtr showScreen(const QString& id);
    [[nodiscard]] const QString& activeScreenID() const { return active_.id; }
    [[nodiscard]] const ControlPtr& activeScreen() const { return active_.screen; }
    [[nodiscard]] bool isInTransition() const { return leaving_.has_value(); }

    void setTransition(Transition transition) { transition_ = std::move(transition); }
    /// For a transition: the animation to stop if it is finished early.
    void stopWithTransition(display::Animation animation) { animation_ = std::move(animation); }

protected:
    void arrange() override;
    void onDispose() override;

private:
    struct Showing {
        QString id;
        ControlPtr screen;
        bool kept = false;
    };

    [[nodiscard]] Showing prepare(const QString& id);
    void fit(const ControlPtr& screen);
    void interruptTransition();
    void finishTransition();

    std::map<QString, Registration> registrations_;
    Transition transition_;
    display::Animation animation_;
    Showing active_;
    std::optional<Showing> leaving_;
    int showings_ = 0;
};

struct Slide {
    Align from = Align::Right; // the side that the new screen comes from; Left is a return
    double duration = 0.25;
    double delay = 0;
    display::Ease ease = display::Ease::Out;

    /// As a Navigator::Transition.
    void operator()(const ControlPtr& oldScreen, const ControlPtr& newScreen, std::function<void()> done) const;
};

} // namespace ui
