/*
 * Times the decoding of the same 5,000 records from AMF and from JSON. Both benchmarks encode the
 * output of sampleMoves before their loop, so only decoding is timed. Each pass ends with a full
 * vector of Move records, which keeps the two comparable, and the figure sets one time against the
 * other.
 */
#include "Figure.h"
#include "platform/amf/Codec.h"
#include "platform/amf/SampleRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

using sample::Move;
using Moves = std::vector<amf::Ref<Move>>;

Moves sampleMoves()
{
    Moves moves;
    for (int i = 0; i < 5000; ++i) {
        auto move = moves.emplace_back(std::make_shared<Move>());
        move->id = "move" + QString::number(i);
        move->score = i % 11;
        // Dividing by 7.0 gives most ratings a long fraction, so the JSON has to carry and parse
        // many digits.
        move->rating = 1500 + i / 7.0;
        move->times = {i, i + 1200, i + 3400, i + 7100};
        move->playedAt = amf::Date(std::chrono::milliseconds(1'700'000'000'000 + i));
    }
    return moves;
}

// The move must have a playedAt, which is dereferenced unchecked; sampleMoves sets one on each.
// The match is written as null whatever the move holds.
QJsonObject toJson(const Move& move)
{
    QJsonArray times;
    std::ranges::copy(move.times, std::back_inserter(times));
    return {{"id", move.id},       {"match", QJsonValue()},
            {"score", move.score}, {"rating", move.rating},
            {"times", times},      {"playedAt", qint64(move.playedAt->time_since_epoch().count())}};
}

amf::Ref<Move> fromJson(const QJsonObject& object)
{
    auto move = std::make_shared<Move>();
    move->id = object[QLatin1String("id")].toString();
    move->score = object[QLatin1String("score")].toInt();
    move->rating = object[QLatin1String("rating")].toDouble();
    const QJsonArray times = object[QLatin1String("times")].toArray();
    move->times.reserve(times.size());
    for (const auto time : times)
        move->times.push_back(time.toInt());
    // Milliseconds since 1970, here about 1.7 * 10^12, are far beyond an int, hence toInteger and
    // not toInt.
    move->playedAt = amf::Date(std::chrono::milliseconds(object[QLatin1String("playedAt")].toInteger()));
    return move;
}

void decodeAmf(benchmark::State& state)
{
    // The types are registered before the first encode and outside the timed loop.
    sample::registerTypes();
    const QByteArray bytes = amf::encode(amf::toValue(sampleMoves()));
    while (state.KeepRunning())
        benchmark::DoNotOptimize(amf::fromValue<Moves>(amf::decode(bytes)));
}

void decodeJson(benchmark::State& state)
{
    QJsonArray objects;
    for (const auto& move : sampleMoves())
        objects.append(toJson(*move));
    const QByteArray bytes = QJsonDocument(objects).toJson(QJsonDocument::Compact);
    while (state.KeepRunning()) {
        // Declared inside the loop, so that freeing the records is timed here as it is for AMF.
        Moves moves;
        const QJsonArray parsed = QJsonDocument::fromJson(bytes).array();
        for (const auto object : parsed)
            moves.push_back(fromJson(object.toObject()));
        benchmark::DoNotOptimize(moves);
    }
}

BENCHMARK(decodeAmf);
BENCHMARK(decodeJson);
// With a limit of 1, decoding AMF may take as long as decoding JSON, but no longer.
const bench::Figure figure{"Decoding 5,000 records / the same from JSON", "decodeAmf", "decodeJson", 1};

} // namespace
