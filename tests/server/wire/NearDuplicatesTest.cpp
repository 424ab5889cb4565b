#include "server/content/NearDuplicates.h"

#include "platform/runtime/Storage.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace brivio::server::test {
namespace {

using Pair = std::pair<QString, QString>;

std::vector<Pair> pairsIn(const QString& theme, const QByteArray& lines)
{
    const QTemporaryDir folder;
    EXPECT_TRUE(runtime::Storage::write(folder.filePath(theme + ".txt"), lines));
    EXPECT_TRUE(runtime::Storage::write(folder.filePath("red.png"), "not read here"));
    EXPECT_TRUE(runtime::Storage::write(folder.filePath("blue.png"), "not read here"));
    QuestionBank bank;
    bank.loadTheme(theme, QDir(folder.path()));
    std::vector<Pair> pairs;
    for (const NearDuplicate& found : findNearDuplicates(bank)) {
        pairs.emplace_back(found.first->wording(Language::English).question,
                           found.second->wording(Language::English).question);
    }
    return pairs;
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
                    testing::AnyOf(Pair{"What is 7 + 8?", "What is 8 + 7?"}, Pair{"What is 8 + 7?", "What is 7 + 8?"}),
                    testing::AnyOf(Pair{"What is the capital of Peru?", "Which country has Lima as its capital?"},
                                   Pair{"Which country has Lima as its capital?", "What is the capital of Peru?"})));
}

} // namespace
} // namespace brivio::server::test
