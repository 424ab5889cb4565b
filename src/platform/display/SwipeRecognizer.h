#pragma once

#include "platform/display/Gestures.h"

namespace display {

/// Recognises a quick horizontal stroke, either way, over an object and its children, for as long as it exists and
/// the stage recognises gestures. A swipe takes the touch from the buttons under it; a scroller that is dragged first
/// takes it from the swipe.
class SwipeRecognizer : public GestureRecognizer {
public:
    SwipeRecognizer(Object& object, double minInches, std::function<void()> onSwipe);

private:
    void touched(runtime::EventType<Touch> type, const Touch& touch) override;
    void begin();
    void move(const Touch& touch);

    double minInches_;
    std::function<void()> onSwipe_;
    Animation window_;
};

} // namespace display
