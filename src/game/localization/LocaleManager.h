#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// The cluster, language and country of this installation, decided once and then cached.
class LocaleManager {
public:
    /// `onError` follows every failed lookup; the lookup is repeated each second until it succeeds.
    static void init(Callback onComplete, Callback onError);

    // These throw until the locale is decided.
    [[nodiscard]] static QString cluster();
    [[nodiscard]] static QString language();
    [[nodiscard]] static QString country();
    [[nodiscard]] static OptionalText getIso639Language();
    /// As the device's first language writes it; with two decimals unless their number is given.
    [[nodiscard]] static QString getFormattedNumber(double number, int fractionDigits = -1);
};

} // namespace brivio
