#pragma once

#include "game/data/LocalizedStrings.h"

namespace brivio {

/// The text of a key, with {0}, {1} and so on replaced by the arguments. An unknown key stands for itself.
template<class... Args>
[[nodiscard]] QString getLS(const QString& key, const Args&... arguments)
{
    return LocalizedStrings::getFormatted(key, {runtime::toText(arguments)...});
}

} // namespace brivio
