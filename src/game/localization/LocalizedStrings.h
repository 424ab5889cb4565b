#pragma once

#include "game/model/LocalizedString.h"

namespace brivio {

/// The texts that the backend has sent. Read them through getLS.
class LocalizedStrings {
public:
    static void update(const RefList<LocalizedString>& incoming);
    [[nodiscard]] static QString get(const QString& key);
    /// Whether the texts known so far hold that one; before the first app update of a first launch, none is known.
    [[nodiscard]] static bool has(const QString& key);
    [[nodiscard]] static QString getFormatted(const QString& key, const QStringList& arguments);
};

} // namespace brivio
