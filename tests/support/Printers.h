#pragma once

#include "platform/amf/Value.h"

#include <ostream>

// How GoogleTest shows these types in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toHex(' ').toStdString();
}

namespace amf {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.typeName().toStdString() << ' ' << value.toString().toStdString();
}

} // namespace amf
