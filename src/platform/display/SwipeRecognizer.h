#pragma once

#include "platform/display/Object.h"

namespace display {

/// Recognises a quick horizontal stroke, either way, over an object and its children, for as long as it exists.
/// A swipe takes the touch from the buttons under it; a scroller that is dragged first takes it from the swipe.
class SwipeRecognizer : public runtime::Owner {
public:
    SwipeRecognizer(Object& object, double minInches, std::function<void()> onSwipe);

private:
    void begin();
    void move(const Touch& touch);

    Object& object_;
    double minInches_;
    std::function<void()> onSwipe_;
    Animation window_;
};

} // namespace display
