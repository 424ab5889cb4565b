/*
 * Plays a list of frames by handing their textures to the image in turn. While a clip plays, the
 * animator's clock calls advanceTime with the seconds passed, and that steps through as many
 * frames as fit into them.
 */
#include "platform/display/FrameClip.h"

namespace display {

FrameClip::FrameClip(std::vector<Frame> frames, double fps)
    : fps_(fps)
{
    for (Frame& frame : frames)
        addFrame(std::move(frame));
}

Ptr<FrameClip> FrameClip::clone() const
{
    auto copy = make<FrameClip>(frames_, fps_);
    copy->setPivot(pivotX(), pivotY());
    return copy;
}

void FrameClip::addFrame(Frame frame)
{
    frames_.push_back(std::move(frame));
    // Shows the current frame again, so that the first frame added to an empty clip appears.
    show(current_);
}

double FrameClip::totalTime() const
{
    double total = 0;
    for (int index = 0; index < numFrames(); ++index)
        total += frameDuration(index);
    return total;
}

void FrameClip::setCurrentFrame(int index)
{
    show(index);
    timeInFrame_ = 0;
}

void FrameClip::play(Animator& clock)
{
    pause();
    // With a total of 0, a looping clip would never leave the loop in advanceTime.
    if (totalTime() > 0)
        playing_ = clock.everyFrame(this, &FrameClip::advanceTime);
}

void FrameClip::stop()
{
    pause();
    setCurrentFrame(0);
}

void FrameClip::advanceTime(double seconds)
{
    timeInFrame_ += seconds;
    // Asked on each pass, because a sound or a COMPLETE listener may pause the clip. At 0.1 s a
    // frame, 0.25 s steps two frames and keeps 0.05 s.
    while (isPlaying() && timeInFrame_ >= frameDuration(current_)) {
        timeInFrame_ -= frameDuration(current_);
        const bool atEnd = current_ + 1 == numFrames();
        if (atEnd && !loop_) {
            pause();
        } else {
            show(atEnd ? 0 : current_ + 1);
            if (frames_[current_].sound)
                frames_[current_].sound();
        }
        if (atEnd)
            dispatchEventWith(COMPLETE);
    }
}

void FrameClip::show(int index)
{
    // A bad index throws here, before current_ changes.
    setTexture(frames_.at(index).texture);
    current_ = index;
}

} // namespace display
