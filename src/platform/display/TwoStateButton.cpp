/*
 * Swaps the picture whenever the press tracker reports a change of its down state, and passes its
 * taps on as TRIGGERED events.
 */
#include "platform/display/TwoStateButton.h"

namespace display {

TwoStateButton::TwoStateButton(TexturePtr upState, TexturePtr downState)
    : Image(upState)
    , upState_(std::move(upState))
    , downState_(std::move(downState))
    , press_(*this,
             {.onTap = [this] { dispatchEventWith(TRIGGERED); },
              .onDownChanged = [this] { setTexture(press_.isDown() ? downState_ : upState_); }})
{
}

} // namespace display
