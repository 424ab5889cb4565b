#pragma once

#include "game/model/LocalizedString.h"

namespace brivio {

/// The texts that the backend has sent. Read them through getLS.
class LocalizedStrings {
public:
    static void update(const RefList<LocalizedString>& incoming);
    [[nodiscard]] static QString get(const QString& key);
    [[nodiscard]] static QString getFormatted(const QString& key, const QStringList& arguments);
};

} // namespace brivio
