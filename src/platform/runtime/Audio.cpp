/*
 * Plays sounds along two separate tracks. The clock decides position() and when onEnd runs, while
 * next_ counts the samples handed to the device. play() lists a channel for mixing only if a
 * device is set; mix() then pulls from every listed channel and drops the spent ones.
 */
#include "platform/runtime/Audio.h"

#include <algorithm>

namespace runtime {

namespace {

// Shares ownership, which keeps a channel playing after the caller has dropped its handle.
std::vector<std::shared_ptr<SoundChannel>> audible;
std::function<void()> wakeDevice;

} // namespace

Millis Sound::length() const
{
    // Multiplied before dividing, and rounded down: 44099 samples give 999 ms.
    return Millis(samples.size() * 1000 / sampleRate);
}

// The start is set back by the skipped part, so position() begins at playback.from. Starting at
// 500 ms makes next_ 22050.
SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, const Playback& playback)
    : sound_(std::move(sound))
    , playback_(playback)
    , startedAt_(Clock::elapsed() - playback.from)
    , next_(playback.from.count() * Sound::sampleRate / 1000)
{
}

std::shared_ptr<SoundChannel> SoundChannel::play(std::shared_ptr<const Sound> sound, const Playback& playback,
                                                 Lifetime lifetime, std::function<void()> onEnd)
{
    // Worked out first, because the sound is moved away on the next line.
    const Millis remaining = sound->length() - playback.from;
    auto channel = std::make_shared<SoundChannel>(std::move(sound), playback);
    if (onEnd && !playback.loop) {
        channel->end_ = Timer::after(remaining, forever(), [lifetime, onEnd] {
            if (!lifetime.isOver())
                onEnd();
        });
    }
    if (wakeDevice) {
        audible.push_back(channel);
        wakeDevice();
    }
    return channel;
}

void SoundChannel::stop()
{
    end_.stop();
    // Marks the channel as spent, and the next mix() removes it.
    next_ = sound_->samples.size();
}

Millis SoundChannel::position() const
{
    const Millis played = Clock::elapsed() - startedAt_;
    const Millis length = sound_->length();
    // The test of the length avoids a division by zero. At 2500 ms a sound of 1000 ms is at 500 if
    // looped and at 1000 if not.
    return playback_.loop && length > Millis(0) ? played % length : std::min(played, length);
}

void SoundChannel::addTo(std::span<float> stereo)
{
    const auto [volume, pan] = playback_.transform;
    // Panning only lowers the far side: a pan of 0.5 gives left 0.5 and right 1, times the volume.
    const auto left = static_cast<float>(volume * std::min(1.0, 1 - pan));
    const auto right = static_cast<float>(volume * std::min(1.0, 1 + pan));
    for (std::size_t i = 0; i + 1 < stereo.size() && !isSpent(); i += 2) {
        const float sample = sound_->samples[next_++];
        stereo[i] += sample * left;
        stereo[i + 1] += sample * right;
        // Rewinding inside the loop fills the rest of the buffer without a gap. An empty sound is
        // spent from the start and never gets here.
        if (playback_.loop && isSpent())
            next_ = 0;
    }
}

void Mixer::setDevice(std::function<void()> wake)
{
    wakeDevice = std::move(wake);
    // Channels begun for the previous device are not carried over to the new one.
    audible.clear();
}

void Mixer::silence()
{
    audible.clear();
}

bool Mixer::isIdle()
{
    return audible.empty();
}

void Mixer::mix(std::span<std::int16_t> stereo)
{
    std::vector<float> sum(stereo.size());
    for (const auto& channel : audible)
        channel->addTo(sum);
    std::erase_if(audible, [](const auto& channel) { return channel->isSpent(); });
    // Clamped after adding, so loud channels clip and do not overflow: 0.8 and 0.7 make 1.5, which
    // becomes 32767.
    std::ranges::transform(sum, stereo.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
    });
}

} // namespace runtime
