#pragma once

#include "server/content/QuestionBank.h"

#include <set>

namespace brivio::server {

/// Two questions that seem to ask the same fact, or of which one tells the other's answer.
struct NearDuplicate {
    enum class Kind {
        /// Most of their words, with their right answers, are the same.
        SameWords,
        /// The first one's text holds the second one's right answer and names its subject.
        GivesAway,
        /// Both have the same right answer and name a subject that few other questions name.
        SameAnswer,
    };

    const BankQuestion* first;
    const BankQuestion* second;
    Kind kind;
    /// From 0 to 1: the share of the words of the two questions, with their right answers, that both have, where a
    /// word counts for less the more questions use it.
    double likeness;
};

/// Pairs of questions, by their English text, that look alike yet ask different facts ("Sudan" and "South Sudan").
using DistinctFacts = std::set<std::pair<QString, QString>>;

/// Reads `question | other question` lines; each pair counts both ways round.
[[nodiscard]] DistinctFacts readDistinctFacts(const QString& path);

/// Compares every two questions in English, word for word, across themes since a tournament round mixes them all, so
/// that a fact asked the other way round ("the capital of Peru", "which country has Lima") is found too. Questions on
/// different pictures differ.
[[nodiscard]] std::vector<NearDuplicate>
findNearDuplicates(const QuestionBank& bank, const DistinctFacts& distinct = {}, double leastLikeness = 0.6);

} // namespace brivio::server
