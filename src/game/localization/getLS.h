#pragma once

#include "game/localization/LocalizedStrings.h"
#include "game/localization/OwnMarkup.h"

namespace brivio {

/// The text of a key, with {0}, {1} and so on replaced by the arguments. An unknown key stands for itself.
template<class... Args>
[[nodiscard]] QString getLS(const QString& key, const Args&... arguments)
{
    return LocalizedStrings::getFormatted(key, {runtime::toText(arguments)...});
}

/// The same text for what reads markup: our server writes its texts as markup. The arguments are escaped, so that a
/// name shows as written, unless they are markup themselves.
template<class... Args>
[[nodiscard]] vec::Markup getLSMarkup(const QString& key, const Args&... arguments)
{
    return vec::Markup::format(vec::OwnMarkup::localized(key), arguments...);
}

} // namespace brivio
