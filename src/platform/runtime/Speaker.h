#pragma once

#include "platform/runtime/Timer.h"

#include <QAudioDevice>

#include <functional>

class QAudioSink;
class QIODevice;

namespace runtime {

/// Plays the mixer through the default audio device, beside other applications' sound. It holds the device only while
/// there is something to hear; no device means silence. Each sound that finds the device closed tries to open it again.
class Speaker : public Owner {
public:
    using Output = std::function<QAudioDevice()>;

    /// The output is asked for each time the device opens, so that a device plugged in later is heard.
    explicit Speaker(Output output = defaultOutput);
    ~Speaker() override;

private:
    static QAudioDevice defaultOutput();

    void wake();
    [[nodiscard]] QIODevice* open();
    void feed();

    Output output_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    Timer feeder_;
    Millis lastSoundAt_{0};
};

} // namespace runtime
