/*
 * Reads the embedded score into tunes by name and turns a tune into a recording when it is first
 * asked for. readScore() passes indented lines to addPhrase(), which gets its frequencies from
 * pitchOf(); sound() then hands the tune to synthesize() and keeps the result for later calls.
 */
#include "game/art/SoundBank.h"

#include "game/art/Synthesizer.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Storage.h"

#include <QMap>
#include <QRegularExpression>

#include <cmath>

namespace brivio::art {

namespace {

double pitchOf(const QString& note)
{
    static const QRegularExpression form("^([A-G])([#b]?)([0-9])$");
    const auto match = form.match(note);
    if (!match.hasMatch())
        throw runtime::Error("Not a note: " + note);
    // The position in the text is the number of semitones above C, the dots standing for the black
    // keys. A4 gives 0 + 9 + 0 - 9 = 0, so 440 Hz; C5 gives 12 + 0 + 0 - 9 = 3, so about 523 Hz.
    const auto letter = QString("C.D.EF.G.A.B").indexOf(match.captured(1));
    const int accidental = int{match.captured(2) == "#"} - int{match.captured(2) == "b"};
    const auto semitonesAboveA4 = (match.captured(3).toInt() - 4) * 12 + letter + accidental - 9;
    return 440 * std::exp2(static_cast<double>(semitonesAboveA4) / 12);
}

/// The words are: instrument, start, step, length, gain, then the beats.
void addPhrase(Tune& tune, const QStringList& words)
{
    Note note{.instrument = words[0],
              .start = words.value(1).toDouble(),
              .length = words.value(3).toDouble(),
              .gain = words.value(4).toDouble()};
    for (const QString& beat : words.mid(5)) {
        for (const QString& voice : beat.split('+')) {
            // "C4>G4" glides; without ">" both ends are the same word, so the pitch holds.
            note.pitch = pitchOf(voice.split('>').front());
            note.endPitch = pitchOf(voice.split('>').back());
            tune.notes.push_back(note);
        }
        // The voices of a beat share one start; the next beat begins a step later.
        note.start += words[2].toDouble();
    }
}

QMap<QString, Tune> readScore(const QString& score)
{
    QMap<QString, Tune> tunes;
    QString name;
    for (const QString& line : score.split('\n')) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words[0].startsWith('#'))
            continue;
        if (line.startsWith(' ')) {
            addPhrase(tunes[name], words);
        } else {
            name = words[0];
            tunes[name] = {.level = words.value(1, "1").toDouble(), .loopLength = words.value(2).toDouble()};
        }
    }
    return tunes;
}

const QMap<QString, Tune>& tunes()
{
    static const auto read = readScore(runtime::Storage::read(":/sounds/sounds.score").value());
    return read;
}

} // namespace

QStringList soundNames()
{
    return tunes().keys();
}

std::shared_ptr<const runtime::Sound> sound(const QString& name)
{
    static QMap<QString, std::shared_ptr<const runtime::Sound>> made;
    if (!tunes().contains(name))
        throw runtime::Error("Unknown sound " + name);
    // The reference points into the map, so filling it stores the recording. If synthesis throws,
    // the entry stays empty and the next call tries again.
    auto& recording = made[name];
    if (!recording)
        recording = std::make_shared<runtime::Sound>(synthesize(tunes()[name]));
    return recording;
}

} // namespace brivio::art
