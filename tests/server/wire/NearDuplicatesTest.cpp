#include "server/content/NearDuplicates.h"

#include "platform/runtime/Storage.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace brivio::server::test {
namespace {

using Pair = std::pair<QString, QString>;

std::vector<Pair> pairsIn(const std::map<QString, QByteArray>& themes, const DistinctFacts& distinct = {})
{
    const QTemporaryDir folder;
    EXPECT_TRUE(runtime::Storage::write(folder.filePath("red.png"), "not read here"));
    EXPECT_TRUE(runtime::Storage::write(folder.filePath("blue.png"), "not read here"));
    QuestionBank bank;
    for (const auto& [theme, lines] : themes) {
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

auto eitherWay(const QString& one, const QString& other)
{
    return testing::AnyOf(Pair{one, other}, Pair{other, one});
}

TEST(NearDuplicates, TheSameFactAskedInOtherWordsOrTheOtherWayRoundIsFound)
{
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

TEST(NearDuplicates, AQuestionThatGivesAnotherAwayIsFoundAcrossThemesUnlessMarkedAsAnotherFact)
{
    // Other questions, so that common words weigh as little as in a real bank.
    QByteArray fillers;
    for (int number = 0; number < 40; ++number) {
        fillers += QString("1 | How long is swimming lane %1? | %1 m; 1%1 m; 2%1 m | ?\n").arg(number).toUtf8();
    }
    const std::map<QString, QByteArray> themes{
        {"space",
         "1 | What is the Sun? | A star; A planet; A comet | ?\n"
         "1 | Which is the nearest star to the Earth? | The Sun; Sirius; Vega | ?\n"
         "1 | How long is a marathon? | 42.195 km; 40 km; 44 km | ?\n"
         "3 | In which year was the Olympic marathon first 42.195 km? | 1908; 1896; 1924 | ?\n"
         // A name that shares a word with another is another name.
         "1 | On which continent is Sudan? | Africa; Asia; Europe | ?\n"
         "1 | On which continent is South Sudan? | Africa; Asia; Europe | ?\n"
         // Another year, another event; a number answers too many questions.
         "1 | Who won the 2006 World Cup? | Italy; France; Spain | ?\n"
         "1 | Who won the 1982 World Cup? | Italy; Brazil; Spain | ?\n"
         "1 | How many players make a cricket team? | 11; 9; 12 | ?\n"
         "1 | How many players does a football team field? | 11; 10; 12 | ?\n"
         "1 | Which fruit do the Minions love? | Bananas; Apples; Pears | ?\n"
         "1 | Which fruit does Donkey Kong love? | Bananas; Apples; Pears | ?\n"
             + fillers},
        {"sport",
         "1 | Which sport is raced in a velodrome? | Track cycling; Running; Skating | ?\n"
         "3 | Which stroke opens the individual medley? | Butterfly; Backstroke; Breaststroke | ?\n"},
        {"games",
         "3 | In which sport is the keirin raced? | Track cycling; Skating; Athletics | ?\n"
         "1 | Which of these is a swimming stroke? | Butterfly; Dragonfly; Ladybird | ?\n"},
    };
    const DistinctFacts distinct{{"Which fruit do the Minions love?", "Which fruit does Donkey Kong love?"}};
    EXPECT_THAT(pairsIn(themes, distinct),
                testing::UnorderedElementsAre(
                    Pair{"Which is the nearest star to the Earth?", "What is the Sun?"},
                    Pair{"In which year was the Olympic marathon first 42.195 km?", "How long is a marathon?"},
                    eitherWay("Which sport is raced in a velodrome?", "In which sport is the keirin raced?"),
                    eitherWay("Which stroke opens the individual medley?", "Which of these is a swimming stroke?")));
    EXPECT_THAT(pairsIn(themes),
                testing::Contains(eitherWay("Which fruit do the Minions love?", "Which fruit does Donkey Kong love?")));
}

} // namespace
} // namespace brivio::server::test
