#pragma once

#include "platform/runtime/Timer.h"

#include <span>
#include <vector>

namespace runtime {

/// A recording: one channel of samples from -1 to 1.
struct Sound {
    static constexpr int sampleRate = 44100;

    std::vector<float> samples;

    [[nodiscard]] Millis length() const;
};

struct SoundTransform {
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
};

struct Playback {
    Millis from{0};
    SoundTransform transform;
    /// Starts again without a gap, and so never ends.
    bool loop = false;
};

/// One playing of a sound. Its position and its end follow the clock, so that they are the same without a device.
class SoundChannel {
public:
    /// The sound plays on when the handle is dropped.
    static std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const Playback& playback,
                                              Lifetime lifetime = {}, std::function<void()> onEnd = {});

    SoundChannel(std::shared_ptr<const Sound> sound, const Playback& playback);

    void stop();
    void setTransform(SoundTransform transform) { playback_.transform = transform; }
    [[nodiscard]] Millis position() const;

private:
    friend class Mixer;

    void addTo(std::span<float> stereo);
    [[nodiscard]] bool isSpent() const { return next_ >= sound_->samples.size(); }

    std::shared_ptr<const Sound> sound_;
    Playback playback_;
    Millis startedAt_;
    std::size_t next_;
    Timer end_;
};

/// Adds up the playing channels for an audio device.
class Mixer {
public:
    /// The device is told whenever a channel starts. Without one, channels are silent.
    static void setDevice(std::function<void()> wake);
    /// Drops the playing channels, for a device that cannot play them now.
    static void silence();
    [[nodiscard]] static bool isIdle();
    /// Fills a buffer with the next frames, left and right in turn.
    static void mix(std::span<std::int16_t> stereo);
};

} // namespace runtime
