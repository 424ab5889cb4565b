#pragma once

#include "platform/display/Object.h"

namespace display {

/// Follows a finger on an object as a button does: down while it is over the object, a tap when it lifts there.
class PressTracker : public runtime::Owner {
public:
    struct Handlers {
        std::function<void()> onTap;
        std::function<void()> onDownChanged;
        std::function<bool(const Touch&)> accepts;
    };

    PressTracker(Object& object, Handlers handlers);

    [[nodiscard]] bool isDown() const { return down_; }
    /// Forgets the finger until it touches again.
    void cancel();

private:
    void begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);
    void setDown(bool down);

    Object& object_;
    Handlers handlers_;
    bool following_ = false;
    bool down_ = false;
};

} // namespace display
