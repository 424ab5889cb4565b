/*
 * Passes an input's touches on to gesture recognisers. Each recogniser enters a shared list when
 * constructed and leaves it when destroyed; the callback set by install searches that list for
 * those watching the receiver.
 */
#include "platform/display/Gestures.h"

#include <algorithm>

namespace display {

namespace {

std::vector<GestureRecognizer*>& recognizers()
{
    static std::vector<GestureRecognizer*> live;
    return live;
}

bool isLive(const GestureRecognizer* recognizer)
{
    return std::ranges::find(recognizers(), recognizer) != recognizers().end();
}

} // namespace

bool Gestures::install(Input& input)
{
    if (input.hasRecognition())
        return false;
    input.setRecognition([](runtime::EventType<Touch> type, Object& receiver, const Touch& touch) {
        // A recogniser may end others, or itself, as it recognises.
        for (GestureRecognizer* recognizer : std::vector(recognizers())) {
            // The loop runs over a copy, whose pointers may dangle by now, so each is looked up
            // before it is dereferenced.
            if (isLive(recognizer) && &recognizer->object_ == &receiver)
                recognizer->touched(type, touch);
        }
    });
    return true;
}

GestureRecognizer::GestureRecognizer(Object& object)
    : object_(object)
{
    recognizers().push_back(this);
}

GestureRecognizer::~GestureRecognizer()
{
    std::erase(recognizers(), this);
}

} // namespace display
