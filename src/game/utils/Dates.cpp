/*
 * Formats optional dates through the runtime, after putting the patterns into Qt's notation and
 * picking a language.
 */
#include "game/utils/Dates.h"

#include "platform/runtime/Device.h"
#include "platform/runtime/Locale.h"

#include <QRegularExpression>

namespace brivio {

namespace {

QString toQtPattern(QString pattern)
{
    static const QRegularExpression milliseconds("S+");
    // Both "S" and "SSS" become "zzz"; lower-case seconds are untouched.
    return pattern.replace(milliseconds, "zzz");
}

QString deviceLocale()
{
    // An empty list of languages gives an empty name.
    return runtime::Device::current().languages.value(0);
}

} // namespace

QString Dates::format(OptionalDate date, const QString& pattern, const QString& locale)
{
    return date ? runtime::formatDate(*date, toQtPattern(pattern), locale.isEmpty() ? deviceLocale() : locale) : "";
}

QString Dates::formatUTC(OptionalDate date, const QString& pattern)
{
    return date ? runtime::formatUtcDate(*date, toQtPattern(pattern), deviceLocale()) : "";
}

} // namespace brivio
