// Lists the questions that seem to ask the same fact, or that give another's answer away, likest first, so that one
// of each pair can go. Pairs that look alike but ask different facts are listed in questions/distinct-facts.txt.
// Exits with 1 when it finds any.

#include "server/Options.h"
#include "server/content/Content.h"
#include "server/content/NearDuplicates.h"

#include <QCoreApplication>

#include <iostream>

using namespace brivio;
using namespace brivio::server;

namespace {

std::string describe(const BankQuestion& question)
{
    const auto& [text, answers] = question.wording(Language::English);
    return (question.themeId + ": " + text + " (" + answers.front() + ")").toStdString();
}

std::string describe(const NearDuplicate& pair)
{
    const std::string likeness = std::to_string(qRound(pair.likeness * 100)) + "% alike";
    switch (pair.kind) {
    case NearDuplicate::Kind::SameWords:
        return likeness + ": " + describe(*pair.first) + " / " + describe(*pair.second);
    case NearDuplicate::Kind::GivesAway:
        return "gives the answer away: " + describe(*pair.first) + " / " + describe(*pair.second);
    case NearDuplicate::Kind::SameAnswer:
        return "the same answer: " + describe(*pair.first) + " / " + describe(*pair.second);
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    if (argc > 2) {
        std::cerr << "usage: brivio-near-duplicates [CONTENT-FOLDER]\n";
        return EXIT_FAILURE;
    }
    const QDir folder(argc == 2 ? argv[1] : installedContent());
    const Content content(folder);
    const auto found =
        findNearDuplicates(content.questions, readDistinctFacts(folder.filePath("questions/distinct-facts.txt")));
    for (const NearDuplicate& pair : found)
        std::cout << describe(pair) << '\n';
    std::cout << found.size() << " near duplicates\n";
    return found.empty() ? EXIT_SUCCESS : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
