/*
 * Defines three linked record types, describes their fields to the codec, and builds a small
 * sample graph. The descriptions follow the structs, so that both ends of the link between a match
 * and its moves are complete types by then. Call registerTypes() before decoding bytes that are to
 * become these records.
 */
#pragma once

#include "platform/amf/Fields.h"

/// Records shaped like a game's, for the codec's tests, fuzzer and benchmark.
namespace sample {

// Declared ahead because a move refers to its match and the match to its moves.
struct Match;

struct Named : amf::Record {
    AMF_RECORD
    QString id;
};

struct Move : Named {
    AMF_RECORD
    amf::Ref<Match> match;
    // Differs from zero, so a test can tell a score that was missing from the bytes from one that
    // was sent as 0.
    int score = -1;
    double rating = 0;
    std::vector<int> times;
    std::optional<amf::Date> playedAt;
};

struct Match : Named {
    AMF_RECORD
    std::vector<amf::Ref<Move>> moves;
    amf::Ref<Match> previous;
    amf::Value extra;
};

inline const amf::RecordType& Named::staticType()
{
    // Built on the first call and the same object from then on, so the reference stays valid for
    // the registry.
    static const auto type = amf::describe<Named>("N", {amf::field<&Named::id>("id")});
    return type;
}

inline const amf::RecordType& Move::staticType()
{
    // The id is not listed again here: it is described by Named, which is passed as the base.
    static const auto type = amf::describe<Move, Named>("Move",
                                                        {
                                                            amf::field<&Move::match>("match"),
                                                            amf::field<&Move::score>("score"),
                                                            amf::field<&Move::rating>("rating"),
                                                            amf::field<&Move::times>("times"),
                                                            amf::field<&Move::playedAt>("playedAt"),
                                                        });
    return type;
}

inline const amf::RecordType& Match::staticType()
{
    static const auto type = amf::describe<Match, Named>("Match",
                                                         {
                                                             amf::field<&Match::moves>("moves"),
                                                             amf::field<&Match::previous>("previous"),
                                                             amf::field<&Match::extra>("extra"),
                                                         });
    return type;
}

inline void registerTypes()
{
    for (const auto* type : {&Named::staticType(), &Move::staticType(), &Match::staticType()})
        amf::registerType(*type);
}

// The id goes into those of the moves: "new" gives "new7" and "new10", in that order. The previous
// match and the extra value are left unset for the caller to fill.
inline amf::Ref<Match> makeMatch(const QString& id)
{
    auto match = std::make_shared<Match>();
    match->id = id;
    for (const int score : {7, 10}) {
        auto move = match->moves.emplace_back(std::make_shared<Move>());
        move->id = id + QString::number(score);
        // Closes a cycle of owning references. Dropping the returned match does not free it; that
        // takes a sweep, or breaking the link by hand.
        move->match = match;
        move->score = score;
        move->times = {1200, 3400};
        move->playedAt = amf::Date(std::chrono::milliseconds(1'700'000'000'000));
    }
    return match;
}

} // namespace sample
