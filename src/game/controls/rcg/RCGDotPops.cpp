/*
 * Keeps one hidden clip per score and plays those that a gain passes, spread over the avatar's
 * phase of the move. alignOn() must run again whenever the track's width changes.
 */
#include "game/controls/rcg/RCGDotPops.h"

#include "game/assets/Assets.h"
#include "game/controls/rcg/RCGBackground.h"

namespace brivio {

RCGDotPops::RCGDotPops(display::Animator& parentClock, int min, int max)
    : min_(min)
{
    clock_.attach(parentClock);
    for (int score = min; score <= max; ++score) {
        display::FrameClip* clip = clips_.emplace_back(addChild(PlayScreenAssets::getClip("RCGDotPopEffectMC"))).get();
        clip->setLoop(false);
        clip->centerPivot();
        clip->setVisible(false);
        clip->addEventListener(display::COMPLETE, this, [clip] { clip->setVisible(false); });
    }
}

void RCGDotPops::alignOn(const RCGBackground& track)
{
    for (int score = min_; const auto& clip : clips_)
        clip->setX(track.getX(score++));
}

void RCGDotPops::pop(int from, int to, RCGPhases phases)
{
    const int count = to - from;
    for (int index = 0; index < count; ++index) {
        const auto& clip = clips_.at(from + 1 + index - min_);
        // From 2 to 5 with phases of 0.2 and 0.9, dots 3, 4 and 5 pop at 0.2, 0.5 and 0.8 seconds.
        clock_.after(phases.first + phases.second / count * index, [this, clip] { play(*clip); });
    }
}

void RCGDotPops::play(display::FrameClip& clip)
{
    clip.setVisible(true);
    // Stopped first, since the clip may still be playing from an earlier pop.
    clip.stop();
    clip.play(clock_);
}

} // namespace brivio
