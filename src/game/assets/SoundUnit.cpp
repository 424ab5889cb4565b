/*
 * Plays one sound through a channel that is made anew for each start, while playback_ carries the
 * volume, pan, looping and start position from one channel to the next. Pausing stores the
 * position and stops the channel; resuming starts another from there.
 */
#include "game/assets/SoundUnit.h"

#include "game/art/SoundBank.h"
#include "platform/runtime/Text.h"

namespace brivio {

SoundUnit::SoundUnit(SoundClass sound, const Options& options)
    : sound_(sound)
    , playback_{.transform = {options.volume, options.pan}, .loop = options.loop}
{
    if (options.autoStart)
        play();
}

void SoundUnit::play(bool fromStoredPosition)
{
    const auto recording = art::sound(sound_.name);
    if (!fromStoredPosition)
        playback_.from = {};
    else if (playback_.from == recording->length())
        return;
    // Ends the earlier channel, so that the two don't overlap, and clears the paused state.
    stop();
    channel_ = runtime::SoundChannel::play(recording, playback_, this, [this] { complete(); });
    isPlaying_ = true;
}

void SoundUnit::stop()
{
    if (channel_)
        channel_->stop();
    isPlaying_ = false;
    isPaused_ = false;
}

void SoundUnit::pause()
{
    if (!isPlaying_ || isPaused_)
        return;
    playback_.from = channel_->position();
    channel_->stop();
    isPaused_ = true;
}

void SoundUnit::resume()
{
    if (isPaused_)
        play(true);
}

void SoundUnit::setVolume(double volume)
{
    setTransform({volume, pan()});
}

void SoundUnit::setPan(double pan)
{
    setTransform({volume(), pan});
}

void SoundUnit::setTransform(runtime::SoundTransform transform)
{
    playback_.transform = transform;
    if (channel_)
        channel_->setTransform(transform);
}

void SoundUnit::complete()
{
    // Cleared first, so that the callback may call play() again.
    isPlaying_ = false;
    // The copy outlives the call even if the callback replaces onComplete.
    if (const auto callback = onComplete)
        callback(*this);
}

QString SoundUnit::toString() const
{
    return runtime::format("<SoundUnit[{0}]>", sound_.name);
}

} // namespace brivio
