/*
 * Adds up the notes of a tune in one buffer of samples and scales the result to a common loudness.
 * For each sample addNote() advances the phase, mixes the sine waves of tone() with filtered noise
 * and shapes both with envelope(). matchLevel() runs last, over the whole mix, so the gains of the
 * notes set the balance within a tune, not its final volume.
 */
#include "game/art/Synthesizer.h"

#include "platform/runtime/Guard.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace brivio::art {

namespace {

constexpr double sampleRate = runtime::Sound::sampleRate;
constexpr double fullTurn = 2 * std::numbers::pi;

/// One sine wave of an instrument.
struct Partial {
    // A multiple of the note's pitch: 4 on a note of 440 Hz sounds at 1760 Hz.
    double ratio;
    double amplitude;
    /// How many times it falls by the factor e over the note.
    double decay;
};

struct Instrument {
    const char* name;
    double attack;
    std::vector<Partial> partials;
    /// The share of breath: noise filtered around the pitch.
    double noise = 0;
    // The share by which the pitch swings: 0.004 is 0.4 percent up and down.
    double vibrato = 0;
};

// clang-format off
const Instrument instruments[] = {
    {"marimba", 0.002, {{1, 1, 5}, {4, 0.3, 16}, {9.9, 0.06, 40}}},
    {"bell",    0.002, {{1, 1, 4}, {2, 0.35, 6}, {3, 0.15, 9}, {5.4, 0.06, 16}}},
    {"pop",     0.003, {{1, 1, 4}, {2, 0.15, 8}}},
    {"wood",    0.001, {{1, 1, 7}, {2.6, 0.45, 14}, {4.3, 0.2, 22}}},
    {"horn",    0.025, {{1, 1, 1}, {2, 0.6, 1.3}, {3, 0.4, 1.7}, {4, 0.22, 2.2}, {5, 0.12, 2.8}, {6, 0.06, 3.5}}, 0, 0.004},
    {"reed",    0.010, {{1, 1, 1.5}, {3, 0.4, 2}, {5, 0.2, 3}, {7, 0.08, 4}}},
    {"whistle", 0.020, {{1, 1, 1}, {2, 0.08, 2}}, 0.1, 0.008},
    {"wind",    0.080, {}, 1},
};
// clang-format on

const Instrument& findInstrument(const QString& name)
{
    const auto* found = std::ranges::find_if(instruments, [&](const Instrument& each) { return name == each.name; });
    if (found == std::end(instruments))
        throw runtime::Error("Unknown instrument " + name);
    return *found;
}

/// White noise through a resonant band-pass filter.
class Breath {
public:
    double next(double pitch)
    {
        constexpr double damping = 0.5;
        const double tuning = 2 * std::sin(std::numbers::pi * pitch / sampleRate);
        const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - damping * band_);
        return band_;
    }

private:
    // It has the default seed and each note has a new Breath, so a score gives the same sound on
    // each run.
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

/// Rises from and falls to exact silence, so that no note clicks.
double envelope(double time, double attack, double length)
{
    const auto ramp = [](double ratio) { return ratio >= 1 ? 1 : (1 - std::cos(ratio * std::numbers::pi)) / 2; };
    // The fall takes the last 30 percent: a note of 1 s with a short attack starts to fade at 0.7
    // s and is at half level at 0.85 s.
    return ramp(time / attack) * ramp((length - time) / (length * 0.3));
}

double tone(const Instrument& instrument, double phase, double pitch, double progress)
{
    double sum = 0;
    for (const auto& [ratio, amplitude, decay] : instrument.partials) {
        // A wave at or above half the sample rate would fold back as a false lower tone.
        if (pitch * ratio < sampleRate / 2)
            sum += amplitude * std::exp(-decay * progress) * std::sin(phase * ratio);
    }
    return sum;
}

std::size_t toSamples(double seconds)
{
    return static_cast<std::size_t>(seconds * sampleRate);
}

void addNote(std::vector<float>& samples, const Note& note)
{
    constexpr double vibratoRate = 6;
    const Instrument& instrument = findInstrument(note.instrument);
    Breath breath;
    double phase = 0;
    for (std::size_t i = 0; i < toSamples(note.length); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double progress = time / note.length;
        const double pitch = std::lerp(note.pitch, note.endPitch, progress);
        // The phase is summed step by step, because the pitch moves during a glide, and time
        // multiplied by the current pitch would give the wrong frequency.
        phase += fullTurn * pitch * (1 + instrument.vibrato * std::sin(fullTurn * vibratoRate * time)) / sampleRate;
        const double noise = instrument.noise > 0 ? instrument.noise * breath.next(pitch) : 0;
        const double level = note.gain * envelope(time, instrument.attack, note.length);
        // What runs past the end wraps round: in a loop of 2 s, a note from 1.8 s to 2.3 s puts
        // its last 0.3 s at the start.
        samples[(toSamples(note.start) + i) % samples.size()] +=
            static_cast<float>(level * (tone(instrument, phase, pitch, progress) + noise));
    }
}

/// The root mean square of the loudest twentieth of a second.
double loudness(const std::vector<float>& samples)
{
    const std::size_t window = toSamples(0.05);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: the new square comes in and the one that leaves the window goes out.
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

void matchLevel(std::vector<float>& samples, double level)
{
    constexpr double standardLoudness = 0.28;
    constexpr double ceiling = 0.95;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The smaller gain wins. At level 1, a loudness of 0.14 asks for 2, but a peak of 0.6 allows
    // only 0.95 / 0.6, about 1.58, so the sound stays quieter rather than clipping.
    const double gain = std::min(level * standardLoudness / loudness(samples), ceiling / std::max(-lowest, highest));
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

} // namespace

runtime::Sound synthesize(const Tune& tune)
{
    double end = 0;
    for (const Note& note : tune.notes)
        end = std::max(end, note.start + note.length);

    // The extra sample keeps the buffer from being empty, which the modulo in addNote() relies on.
    std::vector<float> samples(toSamples(tune.loopLength > 0 ? tune.loopLength : end) + 1);
    for (const Note& note : tune.notes)
        addNote(samples, note);
    matchLevel(samples, tune.level);
    return {std::move(samples)};
}

} // namespace brivio::art
