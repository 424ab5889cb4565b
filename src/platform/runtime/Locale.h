#pragma once

#include "platform/runtime/Clock.h"

#include <QString>

namespace runtime {

// A locale is named by a tag such as "fr" or "en-GB". Patterns are those of QDateTime::toString.

/// In the device's time zone.
[[nodiscard]] QString formatDate(Date date, const QString& pattern, const QString& locale = "en");
[[nodiscard]] QString formatUtcDate(Date date, const QString& pattern, const QString& locale = "en");
/// With the locale's grouping and decimal signs.
[[nodiscard]] QString formatNumber(double number, const QString& locale, int decimals = 0);

/// Negative, zero or positive, as in a dictionary: case and accents make no difference.
[[nodiscard]] int collate(const QString& left, const QString& right);

} // namespace runtime
