/*
 * Reads the content files of one folder into lists of records in a single language, checking each
 * line on the way. Each file has its own reader, which appends a record through one helper and
 * then fills it in place. Categories come before themes, because a theme line looks its category
 * up among the records already read. Retiring adds records after loading, and setRevisionDate
 * stamps only the records present when it runs, so it belongs after the retiring.
 */
#include "server/content/Edition.h"

#include "game/model/SharedAssets.h"
#include "game/model/StatCriteria.h"

#include <QRegularExpression>

#include <limits>
#include <set>

namespace brivio::server {

namespace {

constexpr int largest = std::numeric_limits<int>::max();

/// Appends the record of a line whose first field is its id.
template<class T>
T& addRecord(RefList<T>& records, const Line& line, int fields)
{
    line.expectFields(fields, fields);
    const QString id = line.field(0);
    // Ids are unique within one list only, so a theme and a category may share an id.
    if (findFirst(records, hasId(id)))
        line.fail(id + " is already defined");
    // The record joins the list before its other fields are read, so a reader that looks at the
    // list's size already counts it.
    records.push_back(make<T>());
    records.back()->id = id;
    return *records.back();
}

QString artName(const Line& line, const QString& name, const QStringList& known)
{
    if (!known.contains(name))
        line.fail("there is no picture called " + name);
    return name;
}

// A set ignores order and repetition: "{a} beats {b}" and "{b} loses to {a}, yes {a}" both give
// {a} and {b}.
std::set<QString> placeholders(const QString& text)
{
    // Without Unicode properties \w means ASCII letters, digits and underscore, so an empty {} is
    // plain text here.
    static const QRegularExpression placeholder(R"(\{\w+\})");
    std::set<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

/// One of two fields that must hold the same placeholders.
QString readPattern(const Line& line, int english, int french, Language language)
{
    // Both languages are compared whichever one is loaded, so a mismatch shows up in either
    // edition.
    if (placeholders(line.field(english)) != placeholders(line.field(french)))
        line.fail("the English and the French text have different placeholders");
    return line.text(language == Language::French ? french : english, language);
}

void readCategory(Edition& edition, const Line& line)
{
    Category& category = addRecord(edition.categories, line, 4);
    // Padded to six digits, so that a colour of 255 becomes 0x0000FF.
    category.color = QString::asprintf("0x%06X", line.color(1));
    category.name = line.translated(2, edition.language);
    category.active = true;
}

void readTheme(Edition& edition, const Line& line)
{
    Theme& theme = addRecord(edition.themes, line, 7);
    // The theme refers to the very record in the category list, and requireFreeThemes relies on
    // that when it compares the two.
    theme.category = findFirst(edition.categories, hasId(line.field(1)));
    if (!theme.category)
        line.fail("there is no category " + line.field(1));
    // A field holding Cat asks for ThemeCatSymbol, which has to be among the known class names.
    theme.picto = artName(line, "Theme" + line.field(2) + "Symbol", ThemeSharedAssets::CLASSNAMES);
    theme.price = line.integer(3, 0, largest);
    theme.name = line.translated(4, edition.language);
    theme.inMobiInterests = line.optionalField(6);
    theme.active = true;
}

void readAchievement(Edition& edition, const Line& line)
{
    Achievement& achievement = addRecord(edition.achievements, line, 9);
    achievement.picto =
        artName(line, "Achievement" + line.field(1) + "Picto", AchievementsSharedAssets::PICTO_CLASSNAMES);
    achievement.background = QString("AchievementLvl%1BG").arg(line.integer(2, 1, 5));
    // Only the first colon splits the field: "a:b:c" gives the criterion a and the value "b:c".
    // Without a colon the value is empty.
    achievement.criteria = line.field(3).section(':', 0, 0);
    if (!StatCriteria::criterias().contains(achievement.criteria))
        line.fail("there is no criterion " + achievement.criteria);
    achievement.miscValue = line.field(3).section(':', 1);
    achievement.requiredValue = line.integer(4, 0, largest);
    // The English name and description are fields 5 and 6, the French ones 7 and 8.
    const int name = edition.language == Language::French ? 7 : 5;
    achievement.name = line.text(name, edition.language);
    achievement.description = line.text(name + 1, edition.language);
    // This achievement is already in the list, so the ranks follow the file's order and start at
    // 1.
    achievement.rank = static_cast<int>(edition.achievements.size());
}

void readNotification(Edition& edition, const Line& line)
{
    AppNotification& notification = addRecord(edition.notifications, line, 6);
    // The id also serves as a number here, so a notification's id must be a whole number from 0.
    notification.internalId = line.integer(0, 0, largest);
    // An empty field leaves the timer as the new record has it, which keeps "no timer given" apart
    // from a timer of 0.
    if (!line.optionalField(1).isEmpty())
        notification.timer = line.integer(1, 0, largest);
    // The fields run English title, English body, French title, French body, hence the pairs 2
    // with 4 and 3 with 5.
    notification.title = readPattern(line, 2, 4, edition.language);
    notification.body = readPattern(line, 3, 5, edition.language);
    notification.tickerText = "Brivio";
    notification.forClient = true;
}

void readText(Edition& edition, const Line& line)
{
    LocalizedString& text = addRecord(edition.texts, line, 3);
    text.name = text.id;
    text.content = readPattern(line, 1, 2, edition.language);
}

void requireFreeThemes(const Edition& edition, const QString& path)
{
    for (const auto& category : edition.categories) {
        if (!findFirst(edition.themes, [&](const auto& theme) { return theme->category == category && !theme->price; }))
            failInFile(path, "the category " + category->id + " needs a free theme");
    }
    // Reached only when there are no categories either, since the loop refuses a category without
    // themes. retireTheme needs this, as it copies the first theme.
    if (edition.themes.empty())
        failInFile(path, "there is no theme");
}

} // namespace

Edition::Edition(const QDir& folder, Language language)
    : language(language)
{
    const auto read = [&](const QString& file, auto readLine) {
        for (const Line& line : readLines(folder.filePath(file)))
            readLine(*this, line);
    };
    read("categories.txt", readCategory);
    read("themes.txt", readTheme);
    read("achievements.txt", readAchievement);
    read("notifications.txt", readNotification);
    // All these files fill one list, so a text id must be unique across them. Sorting by name
    // keeps the order of the records the same on each run, and a missing folder just yields no
    // texts.
    for (const QString& file : QDir(folder.filePath("texts")).entryList({"*.txt"}, QDir::Files, QDir::Name))
        read("texts/" + file, readText);
    // Checked once, before anything is retired, so a category retired later needs no free theme.
    requireFreeThemes(*this, folder.filePath("themes.txt"));
}

Ref<Theme> Edition::findTheme(const QString& id) const
{
    return findFirst(themes, hasId(id));
}

std::vector<QString> Edition::activeThemeIds() const
{
    std::vector<QString> ids;
    for (const auto& theme : themes) {
        if (theme->active)
            ids.push_back(theme->id);
    }
    return ids;
}

void Edition::retireCategory(const QString& id)
{
    // An id that is still in the catalogue, or was retired before, is left as it is, so repeating
    // the call changes nothing.
    if (findFirst(categories, hasId(id)))
        return;
    // Unlike readCategory, this leaves active at the record's default.
    const auto& category = categories.emplace_back(make<Category>());
    category->id = category->name = id;
}

void Edition::retireTheme(const QString& id)
{
    if (findTheme(id))
        return;
    // Games that were begun on it are still shown, so it needs a look.
    const auto theme = amf::shallowCopy(themes.front());
    // Whatever is not replaced here, such as the picture and the category, stays that of the first
    // theme.
    theme->id = theme->name = id;
    theme->active = false;
    themes.push_back(theme);
}

void Edition::setRevisionDate(Date date)
{
    const auto stamp = [](const auto& records, Date stamped) {
        for (const auto& record : records)
            record->updatedAt = stamped;
    };
    stamp(categories, date);
    // A device gives a category's date to its themes, which must be later still to replace them.
    stamp(themes, date + Millis(1));
    stamp(achievements, date);
    stamp(notifications, date);
    stamp(texts, date);
}

} // namespace brivio::server
