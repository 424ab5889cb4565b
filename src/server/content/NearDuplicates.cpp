#include "server/content/NearDuplicates.h"

#include <QRegularExpression>

#include <cmath>
#include <set>

namespace brivio::server {

namespace {

/// How often each word comes, so that "2 × 2" differs from "2 × 4".
using Words = std::map<QString, int>;
using Weights = std::map<QString, double>;

/// The words that tell nothing of what a question asks.
const std::set<QString>& fillers()
{
    static const std::set<QString> words{
        "a",     "an",   "and",  "are", "as",   "at",   "be",   "by",    "did",   "do",  "does", "for",   "from",
        "had",   "has",  "have", "how", "in",   "is",   "it",   "its",   "of",    "on",  "or",   "that",  "the",
        "these", "this", "to",   "was", "were", "what", "when", "where", "which", "who", "whom", "whose", "with"};
    return words;
}

Words wordsOf(const BankQuestion& question)
{
    // Signs of operations count as words, so that 7 + 8 and 7 × 8 differ.
    static const QRegularExpression word(R"([\p{L}\p{N}]+|[+−×÷=%²])");
    const auto& [text, answers] = question.wording(Language::English);
    Words words;
    for (const auto& match : word.globalMatch((text + ' ' + answers.front()).toLower())) {
        if (!fillers().contains(match.captured()))
            ++words[match.captured()];
    }
    return words;
}

/// A word that many questions of the theme share ("capital", "continent") says less of the fact than a rare one.
Weights weigh(const std::vector<std::pair<const BankQuestion*, Words>>& questions)
{
    std::map<QString, int> askedIn;
    for (const auto& [question, words] : questions) {
        for (const auto& [word, count] : words)
            ++askedIn[word];
    }
    Weights weights;
    for (const auto& [word, count] : askedIn)
        weights[word] = std::log(1 + static_cast<double>(questions.size()) / count);
    return weights;
}

double likeness(const Words& one, const Words& other, const Weights& weights)
{
    double shared = 0;
    double all = 0;
    Words both = one;
    both.insert(other.begin(), other.end());
    for (const auto& [word, count] : both) {
        const int here = one.contains(word) ? one.at(word) : 0;
        const int there = other.contains(word) ? other.at(word) : 0;
        shared += std::min(here, there) * weights.at(word);
        all += std::max(here, there) * weights.at(word);
    }
    return all == 0 ? 1 : shared / all;
}

std::vector<NearDuplicate> alikeIn(const std::vector<std::pair<const BankQuestion*, Words>>& questions,
                                   double leastLikeness)
{
    const Weights weights = weigh(questions);
    std::vector<NearDuplicate> found;
    for (auto one = questions.begin(); one != questions.end(); ++one) {
        for (auto other = std::next(one); other != questions.end(); ++other) {
            if (one->first->picturePath != other->first->picturePath)
                continue;
            if (const double share = likeness(one->second, other->second, weights); share >= leastLikeness)
                found.push_back({one->first, other->first, share});
        }
    }
    return found;
}

} // namespace

std::vector<NearDuplicate> findNearDuplicates(const QuestionBank& bank, double leastLikeness)
{
    std::map<QString, std::vector<std::pair<const BankQuestion*, Words>>> themes;
    for (const auto& [id, question] : bank.all())
        themes[question.themeId].emplace_back(&question, wordsOf(question));

    std::vector<NearDuplicate> found;
    for (const auto& [theme, questions] : themes)
        std::ranges::move(alikeIn(questions, leastLikeness), std::back_inserter(found));
    std::ranges::stable_sort(found, std::greater{}, &NearDuplicate::likeness);
    return found;
}

} // namespace brivio::server
