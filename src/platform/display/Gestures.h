#pragma once

#include "platform/display/Input.h"
#include "platform/display/Object.h"

namespace display {

/// The stage's gesture recognition. Once it is installed on an input, every touch that the input delivers to an
/// object reaches, right after the object's own listeners, the recognisers watching that object; so they hear the
/// touches of the object and its children for as long as the object receives them.
class Gestures {
public:
    /// Returns false when the input recognises gestures already.
    static bool install(Input& input);
};

/// The base of the recognisers: each watches one object, from its construction to its destruction.
class GestureRecognizer : public runtime::Owner {
public:
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

protected:
    explicit GestureRecognizer(Object& object);
    ~GestureRecognizer() override;

private:
    friend class Gestures;

    virtual void touched(runtime::EventType<Touch> type, const Touch& touch) = 0;

    Object& object_;
};

} // namespace display
