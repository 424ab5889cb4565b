/*
 * Formats dates and numbers through QLocale and compares texts for sorting.
 */
#include "platform/runtime/Locale.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

namespace runtime {

namespace {

QDateTime toDateTime(Date date, Qt::TimeSpec zone)
{
    // The count is taken as milliseconds, so Date must keep that unit.
    return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count(), zone);
}

QString withoutCaseAndAccents(const QString& text)
{
    // Decomposition parts a letter from its accents, which can then be dropped: "É" folds to "é",
    // splits into "e" and a combining mark, and ends as "e".
    return text.toCaseFolded().normalized(QString::NormalizationForm_KD).removeIf([](QChar each) {
        return each.isMark();
    });
}

} // namespace

QString formatDate(Date date, const QString& pattern, const QString& locale)
{
    return QLocale(locale).toString(toDateTime(date, Qt::LocalTime), pattern);
}

QString formatUtcDate(Date date, const QString& pattern, const QString& locale)
{
    return QLocale(locale).toString(toDateTime(date, Qt::UTC), pattern);
}

QString formatNumber(double number, const QString& locale, int decimals)
{
    return QLocale(locale).toString(number, 'f', decimals);
}

int collate(const QString& left, const QString& right)
{
    // Fixed to English, so the order does not change with the device's language.
    static const QCollator collator{QLocale(QLocale::English)};
    return collator.compare(withoutCaseAndAccents(left), withoutCaseAndAccents(right));
}

} // namespace runtime
