#pragma once

#include "game/model/Types.h"

namespace brivio {

/// A missing date gives the empty text. In a pattern, a run of "S" stands for the three digits of the milliseconds.
class Dates {
public:
    static constexpr auto PATTERN_DEFAULT = "dd.MM.yyyy HH:mm:ss";
    static constexpr auto PATTERN_USER_FR = "d MMMM yyyy - HH:mm";

    /// In the device's time zone, and in its language unless a locale is named.
    [[nodiscard]] static QString format(OptionalDate date, const QString& pattern = PATTERN_DEFAULT,
                                        const QString& locale = {});
    /// Also writes a duration as a clock time: `formatUTC(Date(timeLeft), "mm:ss")`.
    [[nodiscard]] static QString formatUTC(OptionalDate date, const QString& pattern = PATTERN_DEFAULT);
    [[nodiscard]] static QString formatUserFR(OptionalDate date) { return format(date, PATTERN_USER_FR, "fr_FR"); }
};

} // namespace brivio
