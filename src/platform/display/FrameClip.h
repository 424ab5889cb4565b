#pragma once

#include "platform/display/Image.h"

namespace display {

/// An image that shows textures in turn. It dispatches COMPLETE at the end of each run.
class FrameClip : public Image {
public:
    struct Frame {
        TexturePtr texture;
        std::optional<double> duration; // 1 / fps unless given
        std::function<void()> sound; // called when the frame appears
    };

    FrameClip(std::vector<Frame> frames, double fps);

    /// A stopped clip with the same frames and pivot.
    [[nodiscard]] Ptr<FrameClip> clone() const;

    void addFrame(Frame frame);
    [[nodiscard]] const std::vector<Frame>& frames() const { return frames_; }
    [[nodiscard]] int numFrames() const { return static_cast<int>(frames_.size()); }
    [[nodiscard]] double frameDuration(int index) const { return frames_.at(index).duration.value_or(1 / fps_); }
    [[nodiscard]] double totalTime() const;
    [[nodiscard]] double fps() const { return fps_; }

    /// From 0.
    [[nodiscard]] int currentFrame() const { return current_; }
    void setCurrentFrame(int index);
    void setLoop(bool loop) { loop_ = loop; }

    void play(Animator& clock = Animator::global());
    void pause() { playing_.stop(); }
    /// Pauses and rewinds.
    void stop();
    [[nodiscard]] bool isPlaying() const { return playing_.isRunning(); }

private:
    void advanceTime(double seconds);
    void show(int index);

    std::vector<Frame> frames_;
    double fps_;
    int current_ = 0;
    double timeInFrame_ = 0;
    bool loop_ = true;
    Animation playing_;
};

} // namespace display
