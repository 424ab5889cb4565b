#pragma once

#include "server/content/QuestionBank.h"

namespace brivio::server {

/// Two questions of one theme that seem to ask the same fact.
struct NearDuplicate {
    const BankQuestion* first;
    const BankQuestion* second;
    /// From 0 to 1: the share of the words of the two questions, with their right answers, that both have, where a
    /// word counts for less the more questions of the theme use it.
    double likeness;
};

/// Compares each theme's questions with their right answers in English, word for word, so that a fact asked the other
/// way round ("the capital of Peru", "which country has Lima") is found too. Questions on different pictures differ.
[[nodiscard]] std::vector<NearDuplicate> findNearDuplicates(const QuestionBank& bank, double leastLikeness = 0.6);

} // namespace brivio::server
