#include "server/content/NearDuplicates.h"

#include "server/content/ContentFile.h"

#include <QRegularExpression>

#include <cmath>

namespace brivio::server {

namespace {

/// The share of a question's words, weighed by rarity, that another question names, from which it seems to tell the
/// same fact.
constexpr double mostOfTheSubject = 0.5;

/// A word that stands in more than one question in this many is the shape of a kind of question ("which of these
/// countries", "what comes next", "double"), not what the question is about.
constexpr int questionsPerShapeWord = 150;
/// Below this, a word is no shape however small the bank, so that a few questions on one thing still meet.
constexpr int leastShapeWordQuestions = 10;

/// The words that tell nothing of what a question asks.
const std::set<QString>& fillers()
{
    static const std::set<QString> words{
        "a",     "an",   "and",  "are", "as",   "at",   "be",   "by",    "did",   "do",  "does", "for",   "from",
        "had",   "has",  "have", "how", "in",   "is",   "it",   "its",   "of",    "on",  "or",   "that",  "the",
        "these", "this", "to",   "was", "were", "what", "when", "where", "which", "who", "whom", "whose", "with"};
    return words;
}

/// How often each word comes, by the word's number, so that "2 × 2" differs from "2 × 4". Sorted by word.
using Words = std::vector<std::pair<int, int>>;

class Vocabulary {
public:
    /// A name ("South Sudan", "Saint Lucia") is one word, so that it differs from the names that share a part of it.
    /// With `lettersOnly`, numbers and signs are left out.
    Words wordsIn(const QString& text, bool lettersOnly = false)
    {
        // Signs of operations count as words, so that 7 + 8 and 7 × 8 differ.
        static const QRegularExpression word(R"(\p{Lu}\p{L}*(?:[ -]\p{Lu}\p{L}*)*|[\p{L}\p{N}]+|[+−×÷=%²])");
        static const QRegularExpression letter(R"(\p{L})");
        std::map<int, int> counts;
        for (const auto& match : word.globalMatch(text)) {
            QStringList parts = match.captured().toLower().split(QRegularExpression("[ -]"));
            while (!parts.isEmpty() && fillers().contains(parts.front()))
                parts.removeFirst();
            const QString found = parts.join(' ');
            if (found.isEmpty() || (lettersOnly && !found.contains(letter)))
                continue;
            ++counts[numbers_.try_emplace(found, static_cast<int>(numbers_.size())).first->second];
        }
        return {counts.begin(), counts.end()};
    }

    [[nodiscard]] int size() const { return static_cast<int>(numbers_.size()); }

private:
    std::map<QString, int> numbers_;
};

Words merged(const Words& one, const Words& other)
{
    std::map<int, int> counts(one.begin(), one.end());
    for (const auto& [word, count] : other)
        counts[word] += count;
    return {counts.begin(), counts.end()};
}

Words without(const Words& words, const Words& removed)
{
    Words kept;
    std::ranges::copy_if(words, std::back_inserter(kept), [&](const auto& each) {
        return !std::ranges::binary_search(removed, each.first, {}, &std::pair<int, int>::first);
    });
    return kept;
}

struct Compared {
    const BankQuestion* question;
    Words text;
    Words answer;
    /// Both together.
    Words all;
    /// The words of its text, without numbers.
    Words named;
    /// What the question is about: the words that it names and that few other questions name. Two questions tell one
    /// fact only if they share some of these.
    Words subject;
};

/// A word that many questions share ("capital", "continent") says less of the fact than a rare one.
class Weights {
public:
    Weights(const std::vector<Compared>& questions, int words)
        : weights_(static_cast<std::size_t>(words))
    {
        std::vector<int> askedIn(static_cast<std::size_t>(words));
        for (const Compared& each : questions) {
            for (const auto& [word, count] : each.all)
                ++askedIn[static_cast<std::size_t>(word)];
        }
        for (std::size_t word = 0; word < weights_.size(); ++word)
            weights_[word] = std::log(1 + static_cast<double>(questions.size()) / askedIn[word]);
    }

    [[nodiscard]] double of(const Words& words) const
    {
        double total = 0;
        for (const auto& [word, count] : words)
            total += count * weights_[static_cast<std::size_t>(word)];
        return total;
    }

    /// What the two have in common, each word as often as the one that has it less.
    [[nodiscard]] double shared(const Words& one, const Words& other) const
    {
        double total = 0;
        for (auto here = one.begin(), there = other.begin(); here != one.end() && there != other.end();) {
            if (here->first < there->first) {
                ++here;
            } else if (there->first < here->first) {
                ++there;
            } else {
                total += std::min(here->second, there->second) * weights_[static_cast<std::size_t>(here->first)];
                ++here;
                ++there;
            }
        }
        return total;
    }

    /// From 0 to 1: the share of all their words that both have.
    [[nodiscard]] double likeness(const Words& one, const Words& other) const
    {
        const double both = shared(one, other);
        const double all = of(one) + of(other) - both;
        return all == 0 ? 1 : both / all;
    }

    /// The share of the part that the whole has too.
    [[nodiscard]] double cover(const Words& part, const Words& whole) const
    {
        const double total = of(part);
        return total == 0 ? 0 : shared(part, whole) / total;
    }

private:
    std::vector<double> weights_;
};

/// Whether the teller's text holds the other's answer, and most of what the other asks about, its subject among it.
bool givesAway(const Compared& teller, const Compared& told, const Weights& weights)
{
    const Words rest = without(teller.all, told.answer);
    return !told.answer.empty() && weights.shared(told.answer, teller.text) == weights.of(told.answer)
        && weights.shared(without(told.subject, told.answer), rest) > 0
        && weights.cover(without(told.named, told.answer), rest) >= mostOfTheSubject;
}

/// Whether each names a number, a year say, that the other does not, so that they ask of different events.
bool nameOtherNumbers(const Compared& one, const Compared& other)
{
    const Words oneNumbers = without(one.text, one.named);
    const Words otherNumbers = without(other.text, other.named);
    return !oneNumbers.empty() && !otherNumbers.empty() && oneNumbers != otherNumbers;
}

/// Whether the two have one answer and share a subject, and one of them asks mostly about what the other names.
/// Numbers are answers to too many questions to tell anything.
bool shareAnswerAndSubject(const Compared& one, const Compared& other, const Weights& weights)
{
    static const QRegularExpression letter(R"(\p{L})");
    const auto answer = [](const Compared& each) {
        return each.question->wording(Language::English).answers.front().toCaseFolded();
    };
    return answer(one) == answer(other) && answer(one).contains(letter) && !nameOtherNumbers(one, other)
        && weights.shared(one.subject, other.subject) > 0
        && std::max(weights.cover(one.named, other.named), weights.cover(other.named, one.named)) >= mostOfTheSubject;
}

std::optional<NearDuplicate> compare(const Compared& one, const Compared& other, const Weights& weights,
                                     double leastLikeness)
{
    const double both = weights.shared(one.all, other.all);
    if (both == 0)
        return std::nullopt;
    const double share = weights.likeness(one.all, other.all);
    if (share >= leastLikeness)
        return NearDuplicate{one.question, other.question, NearDuplicate::Kind::SameWords, share};
    if (givesAway(one, other, weights))
        return NearDuplicate{one.question, other.question, NearDuplicate::Kind::GivesAway, share};
    if (givesAway(other, one, weights))
        return NearDuplicate{other.question, one.question, NearDuplicate::Kind::GivesAway, share};
    if (shareAnswerAndSubject(one, other, weights))
        return NearDuplicate{one.question, other.question, NearDuplicate::Kind::SameAnswer, share};
    return std::nullopt;
}

bool areDistinct(const DistinctFacts& distinct, const BankQuestion& one, const BankQuestion& other)
{
    const QString& first = one.wording(Language::English).question;
    const QString& second = other.wording(Language::English).question;
    return distinct.contains({first, second}) || distinct.contains({second, first});
}

/// Makes each subject of the words that few questions' texts name, so that two questions of one generated kind meet
/// only on what each asks about, and one whose text is all such shape meets none.
void findSubjects(std::vector<Compared>& questions, int words)
{
    std::vector<std::size_t> namedIn(static_cast<std::size_t>(words));
    for (const Compared& each : questions) {
        for (const auto& [word, count] : each.named)
            ++namedIn[static_cast<std::size_t>(word)];
    }
    const auto most = std::max<std::size_t>(leastShapeWordQuestions, questions.size() / questionsPerShapeWord);
    for (Compared& each : questions) {
        std::ranges::copy_if(each.named, std::back_inserter(each.subject),
                             [&](const auto& word) { return namedIn[static_cast<std::size_t>(word.first)] <= most; });
    }
}

} // namespace

DistinctFacts readDistinctFacts(const QString& path)
{
    DistinctFacts distinct;
    for (const Line& line : readLines(path)) {
        line.expectFields(2, 2);
        distinct.emplace(line.field(0), line.field(1));
    }
    return distinct;
}

std::vector<NearDuplicate> findNearDuplicates(const QuestionBank& bank, const DistinctFacts& distinct,
                                              double leastLikeness)
{
    Vocabulary vocabulary;
    std::vector<Compared> questions;
    for (const auto& [id, question] : bank.all()) {
        const auto& [text, answers] = question.wording(Language::English);
        Compared made{&question,
                      vocabulary.wordsIn(text),
                      vocabulary.wordsIn(answers.front()),
                      {},
                      vocabulary.wordsIn(text, true)};
        made.all = merged(made.text, made.answer);
        questions.push_back(std::move(made));
    }
    findSubjects(questions, vocabulary.size());
    const Weights weights(questions, vocabulary.size());

    std::vector<NearDuplicate> found;
    for (auto one = questions.begin(); one != questions.end(); ++one) {
        for (auto other = std::next(one); other != questions.end(); ++other) {
            if (one->question->picturePath != other->question->picturePath
                || areDistinct(distinct, *one->question, *other->question))
                continue;
            if (auto pair = compare(*one, *other, weights, leastLikeness))
                found.push_back(*pair);
        }
    }
    std::ranges::stable_sort(found, std::greater{}, &NearDuplicate::likeness);
    return found;
}

} // namespace brivio::server
