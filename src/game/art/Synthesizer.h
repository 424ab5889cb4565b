#pragma once

#include "platform/runtime/Audio.h"

#include <QString>

namespace brivio::art {

struct Note {
    QString instrument;
    // Seconds.
    double start = 0;
    double length = 0;
    // Hertz. The pitch glides from one to the other.
    double pitch = 0;
    double endPitch = 0;
    double gain = 1;
};

struct Tune {
    std::vector<Note> notes;
    /// Loudness relative to the other sounds.
    double level = 1;
    /// In seconds, for a sound that repeats: what rings past the end is mixed into the start.
    double loopLength = 0;
};

/// Throws for an unknown instrument.
[[nodiscard]] runtime::Sound synthesize(const Tune& tune);

} // namespace brivio::art
