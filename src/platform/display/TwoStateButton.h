#pragma once

#include "platform/display/Image.h"
#include "platform/display/PressTracker.h"

namespace display {

/// A button made of two pictures and nothing else.
class TwoStateButton : public Image {
public:
    static constexpr runtime::EventType<> TRIGGERED{"triggered"};

    TwoStateButton(TexturePtr upState, TexturePtr downState);

    [[nodiscard]] const TexturePtr& upState() const { return upState_; }
    [[nodiscard]] const TexturePtr& downState() const { return downState_; }

private:
    TexturePtr upState_;
    TexturePtr downState_;
    PressTracker press_;
};

} // namespace display
