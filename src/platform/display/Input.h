#pragma once

#include "platform/display/Events.h"
#include "platform/display/Types.h"

#include <vector>

namespace display {

/// Takes the finger and the keyboard from the window, or from the pilot, to the objects of the stage.
class Input {
public:
    void touchBegan(QPointF position);
    void touchMoved(QPointF position);
    void touchEnded(QPointF position);
    void cancelTouch();
    void wheel(QPointF position, QPointF distance);
    /// False when no listener prevented the key's default action.
    bool keyDown(Key key, bool shift = false);
    void typeText(const QString& text);
    void composeText(const QString& text);

    /// Keeps the current touch for this object and the stage, and cancels it for all others.
    void claimTouch(const Object& claimant);
    /// How far a finger may wander and still be tapping.
    [[nodiscard]] static double touchSlop();

    /// Hears each touch right after the object that it is delivered to; see Gestures.
    using Recognition = std::function<void(runtime::EventType<Touch> type, Object& receiver, const Touch& touch)>;
    void setRecognition(Recognition recognition) { recognition_ = std::move(recognition); }
    [[nodiscard]] bool hasRecognition() const { return static_cast<bool>(recognition_); }

    [[nodiscard]] Ptr<Object> focus() const;
    void setFocus(const Ptr<Object>& object);

private:
    using Receivers = std::vector<std::weak_ptr<Object>>;

    void deliver(runtime::EventType<Touch> type);
    void send(runtime::EventType<Touch> type, Object& receiver);
    [[nodiscard]] bool isReceiver(const Object& object) const;

    Touch touch_;
    std::weak_ptr<Object> target_;
    Receivers receivers_;
    std::weak_ptr<Object> focus_;
    Recognition recognition_;
};

} // namespace display
