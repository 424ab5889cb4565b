#pragma once

#include "platform/runtime/Timer.h"

class QAudioSink;
class QIODevice;

namespace runtime {

/// Plays the mixer through the default audio device, beside other applications' sound. It holds the device only while
/// there is something to hear; no device means silence.
class Speaker : public Owner {
public:
    Speaker();
    ~Speaker() override;

private:
    void wake();
    void feed();

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    Timer feeder_;
    Millis lastSoundAt_{0};
};

} // namespace runtime
