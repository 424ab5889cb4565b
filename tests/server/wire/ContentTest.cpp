/*
 * Checks the content files: that the installed ones are complete and read well, that a broken line
 * stops the start with a message naming its place, and that edits reach players who already have
 * the older content. Some tests read a folder into a Content directly, while others edit the files
 * of a test server and start it, as dates and refusals show only through its answers.
 */
#include "server/content/Content.h"
#include "game/model/SharedAssets.h"
#include "server/wire/ServerTest.h"

#include "platform/runtime/Storage.h"

#include <QRegularExpression>

namespace brivio::server::test {
namespace {

using ContentFiles = ServerTest;

// Besides the number of questions, this holds each wording to 70 characters and each answer to 24.
TEST_F(ContentFiles, EveryThemeFillsAGameAndEveryAchievementPictureIsUsed)
{
    const Content content(installedContent());
    std::map<QString, std::map<int, int>> counts;
    for (const auto& [id, question] : content.questions.all()) {
        // Counts questions by theme and difficulty; a theme without questions does not appear
        // here.
        ++counts[question.themeId][question.difficulty];
        for (const auto& [text, answers] : question.wordings) {
            EXPECT_LE(text.size(), 70) << text.toStdString();
            for (const QString& answer : answers)
                EXPECT_LE(answer.size(), 24) << answer.toStdString();
        }
    }
    for (const auto& [theme, byDifficulty] : counts) {
        for (const int difficulty : {1, 2, 3})
            EXPECT_GE(byDifficulty.at(difficulty), 10) << theme.toStdString();
    }

    // Starts from every picture and strikes out those that an achievement shows, so what is left
    // is named in the failure.
    QStringList unused = AchievementsSharedAssets::PICTO_CLASSNAMES + AchievementsSharedAssets::BG_CLASSNAMES;
    for (const auto& achievement : content.edition(Language::English).achievements)
        unused.removeIf([&](const auto& art) { return art == achievement->picto || art == achievement->background; });
    EXPECT_THAT(unused, testing::IsEmpty());
}

// The pattern wants the closing brace right after the digit: "{0} coins" is caught, while
// "{0:coin/coins}" passes.
TEST_F(ContentFiles, ACountedWordAgreesWithItsCountInBothLanguages)
{
    // A count written before a noun picks its form, {0:coin/coins}: "1 coins" or "1 autre(s) ami(s)" reads badly.
    static const QRegularExpression bare(
        R"(\{[0-9]\} (bonus )?(coins|pièces|tickets|friends|amis|autres|seconds|secondes|)"
        R"(défis|medals|médailles)\b|\(s\))");
    const Content content(installedContent());
    for (const Language language : {Language::English, Language::French}) {
        for (const auto& text : content.edition(language).texts) {
            // A key of its own stands for the plural, chosen by the code.
            const bool isPluralKey = text->name.endsWith("_PLURAL");
            EXPECT_TRUE(isPluralKey || !bare.match(text->content).hasMatch()) << text->content.toStdString();
        }
    }
}

// Each case puts one bad line into an otherwise good file and expects the start to fail with the
// file, the line number and the problem.
TEST_F(ContentFiles, ABrokenFileStopsTheStartWithItsNameAndLine)
{
    const std::tuple<QString, QString, const char*> cases[] = {
        {"config.txt", "NEW_KEY = [1, two]", "expected a number"},
        {"config.txt", "TICKETS_REGEN_DURATIONS = [60, 0]", "from 1"},
        {"config.txt", "ELO_K_FACTORS_HEADSUP = 10", "a list of at least 3"},
        {"texts/errors.txt", "STD_OK | Fine | Bien", "already defined"},
        {"texts/errors.txt", "NEW_KEY | English only", "3 fields"},
        {"texts/errors.txt", "NEW_KEY | English |", "field 3 is empty"},
        {"texts/errors.txt", "NEW_KEY | {0} of {1} | {0}", "different placeholders"},
        {"categories.txt", "art | blue | Art | Art", "a colour"},
        {"themes.txt", "art | arts | Art | 0 | Art | Art |", "no category arts"},
        {"themes.txt", "art | culture | Easel | 0 | Art | Art |", "no picture"},
        {"achievements.txt", "x | Fast | 1 | RUN_FAR | 1 | a | b | c | d", "no criterion"},
        {"questions/music.txt", "4 | Why? | a; b; c | Pourquoi ?", "from 1 to 3"},
        {"questions/music.txt", "1 | Why? | a; b; a | Pourquoi ?", "three different answers"},
        {"questions/music.txt", "1 | Who? | a; b; c | Qui ? | | missing.png", "cannot read"},
        {"tournament.txt", "round | 1 2 | 1 | NS N | Final | Finale", "expected a cup"},
        {"house-players.txt", "Max | 1500 | 93 | 0 | 0 | 0 | 0", "no such avatar"},
    };
    for (const auto& [file, line, problem] : cases) {
        // A new server for each case, so that no broken line is left over for the next.
        LocalServer broken;
        broken.edit(file, "\\A", "\n" + line + "\n");
        EXPECT_THAT([&] { broken.start(); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr(file.toStdString() + ":2: "), testing::HasSubstr(problem))));
    }
}

// A part of a theme is named after it with a dot between: music.extra.txt belongs to music, but
// musicals.txt does not, though its name begins alike.
TEST_F(ContentFiles, AThemeReadsItsPartsInNameOrderAndABrokenLineNamesItsOwnFile)
{
    const auto write = [&](const QString& name, const QByteArray& lines) {
        ASSERT_TRUE(runtime::Storage::write(options.contentFolder + "/questions/" + name, lines));
    };
    // Written first but read after music.extra.txt. Its comment and empty line have to be skipped.
    write("music.generated.txt", "# Made by a tool\n\n2 | Part one? | x; y; z | Partie un ?\n");
    write("music.extra.txt", "3 | Part two? | x; y; z | Partie deux ?\n");
    write("musicals.txt", "1 | Not music? | x; y; z | Pas musique ?\n");
    const Content content{QDir(options.contentFolder)};
    std::map<QString, QString> themes;
    // Finds the theme of each question by the text of its first wording.
    for (const auto& [id, question] : content.questions.all())
        themes[question.wordings[0].question] = question.themeId;
    EXPECT_EQ(themes["Part one?"], "music");
    EXPECT_EQ(themes["Part two?"], "music");
    EXPECT_FALSE(themes.contains("Not music?"));

    // The later file is the one that repeats a question.
    write("music.more.txt", "\n\n1 | Part two? | x; y; z | Partie deux ?\n");
    EXPECT_THAT([&] { start(); },
                testing::ThrowsMessage<Error>(
                    testing::AllOf(testing::HasSubstr("music.more.txt:3: "), testing::HasSubstr("already asked"))));
}

// Follows one text and one theme through restarts of the server, as seen by a player who was there
// before the edits.
TEST_F(ContentFiles, EditsAreDatedLaterAndARemovedThemeIsRetired)
{
    const Caller ann = newPlayer("Ann");
    // Opened while the theme still exists; the end of the test plays it after the theme has gone.
    const auto game = ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"music"});
    const auto okText = [&] { return findFirst(ann.update()->localizedStrings, hasId("STD_OK")); };
    const auto original = okText();
    Sandbox::advance(1h);
    start();
    // A restart an hour later without an edit must not date the text anew.
    EXPECT_EQ(okText()->updatedAt, original->updatedAt);

    edit("texts/common.txt", "^STD_OK \\| OK", "STD_OK | Righto");
    edit("themes.txt", "^music .*", "");
    // The edited files are read at a time before the original content was dated, so the clock
    // alone would make the new text look older than the old one.
    runtime::ManualClock::start(Sandbox::launchDate - 1h);
    start();
    EXPECT_EQ(okText()->content, "Righto");
    EXPECT_TRUE(okText()->isNewerThan(*original));
    // The removed theme is still sent, marked as inactive, so that a device that knows it learns
    // of the change.
    const auto retired = findFirst(ann.update()->themes, hasId("music"));
    EXPECT_FALSE(retired->active);
    EXPECT_TRUE(retired->isNewerThan(*retired->category));

    EXPECT_EQ(ann.refusal("HeadsUpService/createQuickGame", {"music"}), BackendError::THEME_DOESNT_EXIST);
    // Only new games are refused: the one already open still gets its questions and takes a turn.
    EXPECT_FALSE(ann.get<GameplayData>("GameService/getGameplayData", {game->id, 0})->questions.empty());
    ann.play(game, 10);
}

} // namespace
} // namespace brivio::server::test
