#pragma once

#include "game/assets/Sounds.h"
#include "platform/runtime/Audio.h"

namespace brivio {

/// A sound with the controls of a player. A holder that wants it silent stops it: dropping the unit does not.
class SoundUnit : public runtime::Owner {
public:
    struct Options {
        bool loop = false;
        double pan = 0;
        double volume = 1;
        bool autoStart = true;
    };

    SoundUnit(SoundClass sound, const Options& options);

    /// Called when the sound has played to its end, which a looped one never does.
    std::function<void(SoundUnit&)> onComplete;

    void play(bool fromStoredPosition = false);
    void stop();
    void pause();
    void resume();

    [[nodiscard]] SoundClass sound() const { return sound_; }
    /// True while paused, too.
    [[nodiscard]] bool isPlaying() const { return isPlaying_; }
    [[nodiscard]] bool isPaused() const { return isPaused_; }
    [[nodiscard]] double volume() const { return playback_.transform.volume; }
    [[nodiscard]] double pan() const { return playback_.transform.pan; }
    void setVolume(double volume);
    void setPan(double pan);

    [[nodiscard]] QString toString() const;

private:
    void setTransform(runtime::SoundTransform transform);
    void complete();

    SoundClass sound_;
    runtime::Playback playback_;
    std::shared_ptr<runtime::SoundChannel> channel_;
    bool isPlaying_ = false;
    bool isPaused_ = false;
};

using SoundUnitPtr = std::shared_ptr<SoundUnit>;

} // namespace brivio
