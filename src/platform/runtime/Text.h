#pragma once

#include "platform/amf/Value.h"

#include <QStringList>

#include <concepts>

namespace runtime {

/// The text form of a text, number, date, dynamic value, error, or anything with toString(), also behind a pointer.
template<class T>
[[nodiscard]] QString toText(const T& value)
{
    if constexpr (std::is_convertible_v<T, QString>)
        return value;
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return QString::number(value);
    else if constexpr (requires { value.toString(); })
        return value.toString();
    else if constexpr (requires { value.what(); })
        return value.what();
    else if constexpr (requires { *value; })
        return value ? toText(*value) : "null";
    else
        return amf::Value(value).toString();
}

/// Replaces {0}, {1} and so on in one pass, so that an argument is never read as a pattern. {0:one/other} is the word
/// that agrees with the count in argument 0, "one" when it is 1, "other" otherwise, as in "{0} {0:coin/coins}".
[[nodiscard]] QString substitute(const QString& pattern, const QStringList& arguments);

template<class... Args>
[[nodiscard]] QString format(const QString& pattern, const Args&... arguments)
{
    return substitute(pattern, {toText(arguments)...});
}

} // namespace runtime
