// Lists the questions of a theme that seem to ask the same fact, likest first, so that one of each pair can go.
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
    return (text + " (" + answers.front() + ")").toStdString();
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    if (argc > 2) {
        std::cerr << "usage: brivio-near-duplicates [CONTENT-FOLDER]\n";
        return EXIT_FAILURE;
    }
    const Content content(QDir(argc == 2 ? argv[1] : installedContent()));
    const auto found = findNearDuplicates(content.questions);
    for (const NearDuplicate& pair : found) {
        std::cout << pair.first->themeId.toStdString() << ", " << qRound(pair.likeness * 100)
                  << "% alike: " << describe(*pair.first) << " / " << describe(*pair.second) << '\n';
    }
    std::cout << found.size() << " near duplicates\n";
    return found.empty() ? EXIT_SUCCESS : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
