#pragma once

#include "game/controls/rcg/RCGPhases.h"
#include "platform/display/Container.h"
#include "platform/display/FrameClip.h"

namespace brivio {

class RCGBackground;

/// The sparks over the dots that the player wins.
class RCGDotPops : public display::Container {
public:
    RCGDotPops(display::Animator& parentClock, int min, int max);

    void alignOn(const RCGBackground& track);
    /// One after the other, while the avatar travels. A loss pops nothing.
    void pop(int from, int to, RCGPhases phases);

private:
    void play(display::FrameClip& clip);

    int min_;
    std::vector<display::Ptr<display::FrameClip>> clips_;
    display::Animator clock_{this};
};

} // namespace brivio
