/*
 * Writes question lines to theme files in a temporary folder, loads them into one bank and
 * compares the similar pairs found there with the expected ones. Both tests go through pairsIn,
 * which reduces a finding to its two English question texts. Except for the last check, the
 * matchers ask for exactly the listed pairs, so a question that is in no expected pair shows what
 * must not be found.
 */
#include "server/content/NearDuplicates.h"

#include "platform/runtime/Storage.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace brivio::server::test {
namespace {

using Pair = std::pair<QString, QString>;

// Returns the question texts rather than the findings, whose questions come from a bank that is
// gone when this function returns. All themes are in that bank before the search, so a pair may
// join two of them.
std::vector<Pair> pairsIn(const std::map<QString, QByteArray>& themes, const DistinctFacts& distinct = {})
{
    const QTemporaryDir folder;
    // The flag questions name these two files. Their bytes are no picture, so the tests hold as
    // long as neither loading nor comparing decodes them.
    EXPECT_TRUE(runtime::Storage::write(folder.filePath("red.png"), "not read here"));
    EXPECT_TRUE(runtime::Storage::write(folder.filePath("blue.png"), "not read here"));
    QuestionBank bank;
    for (const auto& [theme, lines] : themes) {
        // loadTheme is given just the theme's name and the folder, so the file has to be written
        // first.
        EXPECT_TRUE(runtime::Storage::write(folder.filePath(theme + ".txt"), lines));
        bank.loadTheme(theme, QDir(folder.path()));
    }
    std::vector<Pair> pairs;
    for (const NearDuplicate& found : findNearDuplicates(bank, distinct)) {
        pairs.emplace_back(found.first->wording(Language::English).question,
                           found.second->wording(Language::English).question);
    }
    return pairs;
}

std::vector<Pair> pairsIn(const QString& theme, const QByteArray& lines)
{
    return pairsIn({{theme, lines}});
}

// For pairs where either question may come first; where the order matters, the tests give a plain
// Pair.
auto eitherWay(const QString& one, const QString& other)
{
    return testing::AnyOf(Pair{one, other}, Pair{other, one});
}

TEST(NearDuplicates, TheSameFactAskedInOtherWordsOrTheOtherWayRoundIsFound)
{
    // Peru and Lima swap places as subject and answer in the first two lines, which makes them one
    // fact. Lima is a mere wrong choice for Chile, and the continent question shares Peru but not
    // the fact. 7 × 8 has the numbers of 7 + 8 with another answer, and the two flag questions
    // have the same text with different answers and pictures.
    const auto pairs = pairsIn("places",
                               "1 | What is the capital of Peru? | Lima; Quito; La Paz | ?\n"
                               "2 | Which country has Lima as its capital? | Peru; Chile; Bolivia | ?\n"
                               "1 | What is the capital of Chile? | Santiago; Lima; Quito | ?\n"
                               "1 | On which continent is Peru? | South America; Asia; Africa | ?\n"
                               "1 | What is 7 + 8? | 15; 14; 16 | ?\n"
                               "1 | What is 8 + 7? | 15; 14; 16 | ?\n"
                               "1 | What is 7 × 8? | 56; 54; 64 | ?\n"
                               "1 | Whose flag? | Red; Blue; Green | ? | | red.png\n"
                               "1 | Whose flag? | Blue; Red; Green | ? | | blue.png\n");
    EXPECT_THAT(pairs,
                testing::UnorderedElementsAre(
                    eitherWay("What is 7 + 8?", "What is 8 + 7?"),
                    eitherWay("What is the capital of Peru?", "Which country has Lima as its capital?")));
}

/// Questions of the generated kinds, where a number or a country in one text is another's answer although each asks
/// its own fact: a check that takes their shared shape for a subject lists them all.
QByteArray generatedKinds()
{
    QByteArray lines;
    const auto add = [&](const QString& question, const QString& answer) {
        // Both texts are put in by one call, so a placeholder inside a question would not be
        // filled with the answer. The wrong choices are the same in all generated lines and so
        // tell no two of them apart.
        lines += QString("1 | %1 | %2; x; y | ?\n").arg(question, answer).toUtf8();
    };
    // The numbers overlap on purpose: 25 is the answer to both of the first two and is shown in
    // the third, whose 125 is in turn the answer to the fourth.
    const std::vector<std::pair<QString, QString>> sequences{
        {"1, 4, 9, 16", "25"},    {"5, 10, 15, 20", "25"},   {"1, 5, 25, 125", "625"}, {"1, 8, 27, 64", "125"},
        {"3, 6, 9, 12", "15"},    {"1, 3, 6, 10, 15", "21"}, {"2, 4, 6, 8", "10"},     {"10, 20, 30, 40", "50"},
        {"50, 44, 38, 32", "26"}, {"7, 14, 21, 28", "35"},   {"4, 10, 16, 22", "28"},  {"1, 2, 4, 7, 11", "16"}};
    for (const auto& [shown, next] : sequences)
        add("What comes next: " + shown + "…?", next);
    // Each answer up to half the range is the number of a later question: 21 doubled is 42, and
    // the second round asks for double 42.
    for (int times = 1; times <= 12; ++times)
        add(QString("What is double %1?").arg(21 * times), QString::number(42 * times));
    const std::vector<std::pair<QString, QString>> neighbours{
        {"Germany", "Denmark"},    {"France", "Germany"},     {"Belgium", "Germany"},   {"Spain", "France"},
        {"Switzerland", "France"}, {"Luxembourg", "Belgium"}, {"Austria", "Slovakia"},  {"Slovakia", "Ukraine"},
        {"Belarus", "Ukraine"},    {"Ukraine", "Poland"},     {"China", "North Korea"}, {"South Korea", "North Korea"}};
    // Germany is asked about in the first question and is the answer to the next two, yet none of
    // these is the same fact.
    for (const auto& [country, neighbour] : neighbours)
        add("Which of these countries borders " + country + "?", neighbour);
    const std::vector<std::pair<QString, QString>> largestCities{{"Brazil", "São Paulo"},   {"Canada", "Toronto"},
                                                                 {"Switzerland", "Zurich"}, {"Turkey", "Istanbul"},
                                                                 {"Australia", "Sydney"},   {"India", "Mumbai"}};
    for (const auto& [country, city] : largestCities) {
        add("Which is " + country + "'s largest city?", city);
        // The same text comes six times with six answers, and each answer is also named in the
        // question about that country's largest city.
        add("Which of these countries is the largest?", country);
    }
    // Nigeria is more than filler: the second test expects its question to be paired with the one
    // about the most people in Africa.
    const std::vector<std::pair<QString, QString>> continents{
        {"Kenya", "Africa"},       {"Ghana", "Africa"}, {"Egypt", "Africa"},  {"Chile", "South America"},
        {"Peru", "South America"}, {"Japan", "Asia"},   {"Nepal", "Asia"},    {"Norway", "Europe"},
        {"Poland", "Europe"},      {"Fiji", "Oceania"}, {"Nigeria", "Africa"}};
    for (const auto& [country, continent] : continents)
        add("On which continent is " + country + "?", continent);
    for (int lane = 1; lane <= 12; ++lane)
        add(QString("How long is swimming lane %1?").arg(lane), QString("%1 m").arg(lane * 25));
    return lines;
}

TEST(NearDuplicates, QuestionsThatGiveAnotherAwayOrShareItsAnswerAndSubjectAreFoundAcrossThemesButNotTheirShapes)
{
    // The partners of a pair are mostly put in different themes, such as the two about the
    // Colosseum, while the deserts, the stars and the cards have both of theirs in one.
    const std::map<QString, QByteArray> themes{
        {"places",
         generatedKinds()
             + "1 | Where is the Colosseum? | Rome; Athens; Naples | ?\n"
               "1 | Which is the largest desert in Africa? | The Sahara; The Namib; The Gobi | ?\n"
               "1 | On which continent is the Sahara? | Africa; Asia; Oceania | ?\n"
               "2 | Which country has the most people in Africa? | Nigeria; Egypt; Ethiopia | ?\n"
               // A name that shares a word with another is another name.
               "1 | On which continent is Sudan? | Africa; Asia; Europe | ?\n"
               "1 | On which continent is South Sudan? | Africa; Asia; Europe | ?\n"},
        {"space",
         "1 | What is the Sun? | A star; A planet; A comet | ?\n"
         "1 | Which is the nearest star to the Earth? | The Sun; Sirius; Vega | ?\n"
         "1 | Which mammal sleeps with half its brain at a time? | Dolphin; Bat; Sloth | ?\n"
         "1 | Which of these is a mammal? | Dolphin; Shark; Tuna | ?\n"
         // Another year, another event; a number answers too many questions.
         "1 | Who won the 2006 World Cup? | Italy; France; Spain | ?\n"
         "1 | Who won the 1982 World Cup? | Italy; Brazil; Spain | ?\n"
         "1 | How many players make a cricket team? | 11; 9; 12 | ?\n"
         "1 | How many players does a football team field? | 11; 10; 12 | ?\n"
         "1 | Which fruit do the Minions love? | Bananas; Apples; Pears | ?\n"
         "1 | Which fruit does Donkey Kong love? | Bananas; Apples; Pears | ?\n"},
        {"sport",
         "1 | How long is a marathon? | 42.195 km; 40 km; 44 km | ?\n"
         "3 | In which year was the Olympic marathon first 42.195 km? | 1908; 1896; 1924 | ?\n"
         "1 | Which sport is raced in a velodrome? | Track cycling; Running; Skating | ?\n"
         "3 | Which stroke opens the individual medley? | Butterfly; Backstroke; Breaststroke | ?\n"},
        {"games",
         "1 | In which city is the Colosseum? | Rome; Athens; Naples | ?\n"
         "3 | In which sport is the keirin raced? | Track cycling; Skating; Athletics | ?\n"
         "1 | Which of these is a swimming stroke? | Butterfly; Dragonfly; Ladybird | ?\n"
         "1 | How many cards are in each suit of a 52-card deck? | 13; 12; 10 | ?\n"
         "2 | How many cards are in a poker deck? | 52; 48; 56 | ?\n"},
    };
    // The two fruit questions have the same answer and nearly the same words, so they would be
    // listed if they were not declared distinct here.
    const DistinctFacts distinct{{"Which fruit do the Minions love?", "Which fruit does Donkey Kong love?"}};
    // A plain Pair also fixes the order: the question whose text holds the other's answer comes
    // first, as "52-card deck" gives away the 52 of the poker deck. In the pairs that may come
    // either way, the two questions share an answer and a subject, such as Dolphin and mammal.
    EXPECT_THAT(pairsIn(themes, distinct),
                testing::UnorderedElementsAre(
                    eitherWay("Where is the Colosseum?", "In which city is the Colosseum?"),
                    Pair{"Which is the nearest star to the Earth?", "What is the Sun?"},
                    Pair{"In which year was the Olympic marathon first 42.195 km?", "How long is a marathon?"},
                    Pair{"Which is the largest desert in Africa?", "On which continent is the Sahara?"},
                    Pair{"Which country has the most people in Africa?", "On which continent is Nigeria?"},
                    Pair{"How many cards are in each suit of a 52-card deck?", "How many cards are in a poker deck?"},
                    eitherWay("Which sport is raced in a velodrome?", "In which sport is the keirin raced?"),
                    eitherWay("Which stroke opens the individual medley?", "Which of these is a swimming stroke?"),
                    eitherWay("Which mammal sleeps with half its brain at a time?", "Which of these is a mammal?")));
    // Without the declaration the fruit pair is found, which proves that its absence above is due
    // to that declaration and not to the search missing it.
    EXPECT_THAT(pairsIn(themes),
                testing::Contains(eitherWay("Which fruit do the Minions love?", "Which fruit does Donkey Kong love?")));
}

} // namespace
} // namespace brivio::server::test
