/*
 * Each PrintTo sits in the namespace of the type it prints, because GoogleTest finds it by
 * argument-dependent lookup.
 */
#pragma once

#include "platform/amf/Value.h"

#include <QSizeF>

#include <ostream>

// How GoogleTest shows these types in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Pairs of hex digits with spaces between, so the bytes 0 and 255 read "00 ff".
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toHex(' ').toStdString();
}

inline void PrintTo(const QSizeF& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace amf {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.typeName().toStdString() << ' ' << value.toString().toStdString();
}

} // namespace amf
