#include "platform/runtime/Speaker.h"

#include "platform/runtime/Audio.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace runtime {

namespace {

constexpr Millis feedInterval{10};
constexpr std::chrono::microseconds buffered = Millis(80);
constexpr Millis silenceBeforeClosing{3000};

QAudioFormat mixerFormat()
{
    QAudioFormat format;
    format.setSampleRate(Sound::sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

Speaker::Speaker(Output output)
    : output_(std::move(output))
{
    // Opening the device takes a while, so it waits for the callback that made the sound to return.
    Mixer::setDevice([this] { post(this, &Speaker::wake); });
}

Speaker::~Speaker()
{
    Mixer::setDevice({});
}

QAudioDevice Speaker::defaultOutput()
{
    return QMediaDevices::defaultAudioOutput();
}

void Speaker::wake()
{
    if (feeder_.isRunning())
        return;
    stream_ = open();
    if (!stream_) {
        // The sounds asked for so far go unheard, but the mixer keeps this speaker for the next one.
        sink_.reset();
        return Mixer::silence();
    }
    feeder_ = Timer::every(feedInterval, Timer::endless, this, &Speaker::feed);
    feed();
}

QIODevice* Speaker::open()
{
    const QAudioDevice device = output_();
    if (device.isNull())
        return nullptr;
    sink_ = std::make_unique<QAudioSink>(device, mixerFormat());
    sink_->setBufferSize(mixerFormat().bytesForDuration(buffered.count()));
    return sink_->start();
}

void Speaker::feed()
{
    if (!Mixer::isIdle())
        lastSoundAt_ = Clock::elapsed();
    if (sink_->state() == QAudio::StoppedState || Clock::elapsed() - lastSoundAt_ > silenceBeforeClosing) {
        feeder_.stop();
        sink_.reset();
        return;
    }
    std::vector<std::int16_t> stereo(sink_->bytesFree() / mixerFormat().bytesPerFrame() * 2);
    Mixer::mix(stereo);
    stream_->write(reinterpret_cast<const char*>(stereo.data()), static_cast<qint64>(std::span(stereo).size_bytes()));
}

} // namespace runtime
