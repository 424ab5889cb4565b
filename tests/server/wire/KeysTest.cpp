#include "platform/runtime/Storage.h"
#include "server/Options.h"
#include "server/content/Content.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

// The game shows a missing text as its key and stops at a missing configuration value, so its sources are searched
// for the keys that they read. That both languages have each text, with the same placeholders, is checked on loading.

namespace brivio::server::test {
namespace {

constexpr auto textReaders = R"(getLS|[cC]ontext_?(?:\(\))?\.text)";
constexpr auto configReaders =
    R"((?:Config::|[cC]ontext_?(?:\(\))?\.|call\.)get(?:Ints?|Numbers?|String|Boolean|Seconds)?)";

class Sources {
public:
    void add(const QString& code)
    {
        static const QRegularExpression constant(R"re((?:auto|char\*|QString) (\w+) *[={]\s*"([A-Z][A-Z0-9_.]+)")re");
        for (const auto& match : constant.globalMatch(code))
            constants_[match.captured(1)] += match.captured(2);
        code_ += code;
    }

    /// The keys that are not known, of those in the first argument of a reader: in quotes, or as a named constant.
    [[nodiscard]] QStringList missing(const QString& readers, const QStringList& known) const
    {
        static const QRegularExpression word(
            R"re(\A\s*(?:\w+::)*(\w+)\s*\z|(?:\A|[?:])\s*"([A-Z][A-Z0-9_.]+)"\s*(?=:|\z))re");
        const QRegularExpression firstArgument("\\b(?:" + readers + R"()\(((?:[^(),]|\([^()]*\))*))");
        QStringList keys;
        for (const auto& call : firstArgument.globalMatch(code_)) {
            for (const auto& match : word.globalMatch(call.captured(1))) {
                // Several classes may each have a constant of that name.
                const auto meanings =
                    match.hasCaptured(1) ? constants_.value(match.captured(1)) : QStringList{match.captured(2)};
                if (std::ranges::none_of(meanings, [&](const QString& key) { return known.contains(key); }))
                    keys += meanings;
            }
        }
        keys.removeDuplicates();
        return keys;
    }

private:
    QString code_;
    QHash<QString, QStringList> constants_;
};

Sources projectSources()
{
    Sources sources;
    for (const char* folder : {BRIVIO_SOURCES "/game", BRIVIO_SOURCES "/server"}) {
        QDirIterator files(folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            sources.add(runtime::Storage::read(files.next()).value());
    }
    return sources;
}

QStringList textKeys(const Content& content)
{
    QStringList keys;
    for (const auto& text : content.edition(Language::English).texts)
        keys += text->name;
    return keys;
}

TEST(Keys, TheSearchFindsLiteralsChoicesAndConstants)
{
    Sources sources;
    sources.add(R"(constexpr auto TITLE = "BY_NAME"; getLS(Screen::TITLE); getLS("KNOWN"); getLS(key);
                   getLS(has(a, b) ? "WON_2.2" : "LOST", "ARGUMENT"); Config::getInt("SETTING");)");
    EXPECT_THAT(sources.missing(textReaders, {"KNOWN"}), testing::ElementsAre("BY_NAME", "WON_2.2", "LOST"));
    EXPECT_THAT(sources.missing(configReaders, {}), testing::ElementsAre("SETTING"));
    EXPECT_THAT(projectSources().missing(configReaders, {}), testing::Contains("TURN_SCORE_TO_REACH"));
}

TEST(Keys, TheContentHasEveryTextThatTheGameShows)
{
    const QStringList known = textKeys(Content(installedContent()));
    EXPECT_THAT(projectSources().missing(textReaders, known), testing::IsEmpty()) << "Add them under content/texts.";
    for (int code = 0; code <= BackendError::UNEXPECTED_SERVER_ERROR; ++code) {
        const QString key = BackendError(code).message();
        EXPECT_TRUE(!key.startsWith("ERROR_") || known.contains(key)) << key.toStdString();
    }
}

TEST(Keys, TheContentHasEveryConfigurationValueThatIsRead)
{
    const Content content(installedContent());
    QStringList known;
    for (const auto& [key, value] : content.settings.values())
        known += key;
    EXPECT_THAT(projectSources().missing(configReaders, known), testing::IsEmpty()) << "Add them to config.txt.";
}

} // namespace
} // namespace brivio::server::test
