/*
 * Splits content files into numbered lines of trimmed fields and converts the fields to text,
 * numbers and colours. readLines makes the Line objects, and the typed readers go through field,
 * which refuses an empty one. Problems end in failInFile, which throws with the path and, for a
 * line, its number.
 */
#include "server/content/ContentFile.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"

#include <QFile>
#include <QRegularExpression>

namespace brivio::server {

// The fields are split from text_, as the parameter has been moved from by then; this relies on
// text_ being declared before fields_.
Line::Line(QString path, int number, QString text)
    : path_(std::move(path))
    , number_(number)
    , text_(std::move(text))
    , fields_(text_.split('|'))
{
    for (QString& field : fields_)
        field = field.trimmed();
}

void Line::expectFields(int fewest, int most) const
{
    // The message names the bound that was missed: with 2 to 4 allowed, one field reports 2 and
    // five report 4.
    if (size() < fewest || size() > most)
        fail(runtime::format("expected {0} fields between |, found {1}", size() < fewest ? fewest : most, size()));
}

QString Line::optionalField(int index) const
{
    // An index past the end gives an empty string, which lets field report a short line instead of
    // reading out of range.
    return fields_.value(index);
}

QString Line::field(int index) const
{
    if (optionalField(index).isEmpty())
        fail(runtime::format("field {0} is empty", index + 1));
    return fields_[index];
}

QString Line::text(int index, Language language) const
{
    // A written \s keeps a space at the edge of a field, where trimming would remove a real one.
    // It is replaced before the French rule, which therefore applies to it too.
    QString text = field(index).replace("\\n", "\n").replace("\\s", " ");
    if (language == Language::French) {
        // French sets a space around these marks, where a line must not break.
        static const QRegularExpression space(" (?=[?!:;»%])|(?<=«) ");
        // Only the space is matched, not the mark beside it: in "Prêt ?" the space becomes a
        // no-break one and the question mark stays.
        text.replace(space, QChar(QChar::Nbsp));
    }
    return text;
}

QString Line::translated(int index, Language language) const
{
    return text(index + (language == Language::French ? 1 : 0), language);
}

int Line::integer(int index, int lowest, int highest) const
{
    return toInteger(field(index), lowest, highest);
}

std::vector<int> Line::integers(int index, int lowest, int highest) const
{
    std::vector<int> values;
    // Repeated spaces yield no empty parts, so "3  5" gives 3 and 5.
    for (const QString& digits : field(index).split(' ', Qt::SkipEmptyParts))
        values.push_back(toInteger(digits, lowest, highest));
    return values;
}

int Line::color(int index) const
{
    static const QRegularExpression form("^0x[0-9A-Fa-f]{6}$");
    // Checked first because toInt alone would also take shorter numbers. Six digits reach 0xFFFFFF
    // at most, which fits an int.
    if (!form.match(field(index)).hasMatch())
        fail(runtime::format("expected a colour such as 0x1F8FE5, found \"{0}\"", field(index)));
    return field(index).toInt(nullptr, 16);
}

int Line::toInteger(const QString& digits, int lowest, int highest) const
{
    bool isNumber = false;
    const int value = digits.toInt(&isNumber);
    // Digits too large for an int also clear isNumber, so they get the same message as a value out
    // of range.
    if (!isNumber || value < lowest || value > highest)
        fail(runtime::format("expected a number from {0} to {1}, found \"{2}\"", lowest, highest, digits));
    return value;
}

void Line::fail(const QString& problem) const
{
    failInFile(runtime::format("{0}:{1}", path_, number_), problem);
}

std::vector<Line> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failInFile(path, file.errorString());

    std::vector<Line> lines;
    for (int number = 1; !file.atEnd(); ++number) {
        // Trimming also drops the line ending. Skipped lines still advance the number, so messages
        // match what an editor shows.
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        lines.emplace_back(path, number, text);
        // Decoding puts this character in place of invalid bytes. The line is added first so that
        // its own fail can name the place.
        if (text.contains(QChar::ReplacementCharacter))
            lines.back().fail("the line is not UTF-8");
    }
    return lines;
}

void failInFile(const QString& path, const QString& problem)
{
    throw runtime::Error(path + ": " + problem);
}

} // namespace brivio::server
