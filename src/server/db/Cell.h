/*
 * Converts C++ values to the kinds of value that SQLite stores, and back. The free toCell and
 * fromCell handle text themselves and pass other types to Stored, whose specialisations cover the
 * types that a plain integer cast does not suit. Reading is strict: std::get throws when the cell
 * holds another kind, so a column that may be null has to be read as an optional.
 */
#pragma once

#include "platform/amf/Value.h"

#include <QStringList>

#include <optional>

namespace brivio::server {

/// One value of a row or of a statement's parameters.
using Cell = std::variant<std::monostate, qint64, double, QString>;

/// How a C++ type is stored. Integers, flags and enumerations are integers.
template<class T>
struct Stored {
    static Cell toCell(T value) { return static_cast<qint64>(value); }
    static T fromCell(const Cell& cell) { return static_cast<T>(std::get<qint64>(cell)); }
};

template<class T>
[[nodiscard]] Cell toCell(const T& value)
{
    // Anything that converts to QString is stored as text, string literals included.
    if constexpr (std::is_convertible_v<T, QString>)
        return QString(value);
    else
        return Stored<T>::toCell(value);
}

template<class T>
[[nodiscard]] T fromCell(const Cell& cell)
{
    if constexpr (std::is_same_v<T, QString>)
        return std::get<QString>(cell);
    else
        return Stored<T>::fromCell(cell);
}

template<>
struct Stored<double> {
    static Cell toCell(double value) { return value; }
    // An integer cell throws here, so the column has to be REAL, which makes SQLite return even
    // whole numbers as doubles.
    static double fromCell(const Cell& cell) { return std::get<double>(cell); }
};

template<>
struct Stored<amf::Date> {
    static Cell toCell(amf::Date date) { return static_cast<qint64>(date.time_since_epoch().count()); }
    static amf::Date fromCell(const Cell& cell) { return amf::Date(amf::Date::duration(std::get<qint64>(cell))); }
};

template<class T>
struct Stored<std::optional<T>> {
    // An empty optional becomes the default Cell, which is null. The `server::` is needed because
    // this member hides the free function of the same name.
    static Cell toCell(const std::optional<T>& value) { return value ? server::toCell(*value) : Cell(); }

    static std::optional<T> fromCell(const Cell& cell)
    {
        if (std::holds_alternative<std::monostate>(cell))
            return std::nullopt;
        return server::fromCell<T>(cell);
    }
};

/// A short list of integers, dates or one-line texts that is only ever read whole: one item a line.
template<class T>
struct Stored<std::vector<T>> {
    // The list {3, 7} is stored as "3\n7".
    static Cell toCell(const std::vector<T>& list)
    {
        QStringList lines;
        for (const T& item : list) {
            if constexpr (std::is_same_v<T, QString>)
                lines += item;
            else
                lines += QString::number(std::get<qint64>(server::toCell(item)));
        }
        return lines.join('\n');
    }

    static std::vector<T> fromCell(const Cell& cell)
    {
        std::vector<T> list;
        // An empty list is stored as empty text, and skipping empty parts turns that back into no
        // items. A text item therefore has to be non-empty and without line breaks to come back as
        // it was.
        for (const QString& line : std::get<QString>(cell).split('\n', Qt::SkipEmptyParts)) {
            if constexpr (std::is_same_v<T, QString>)
                list.push_back(line);
            else
                list.push_back(server::fromCell<T>(line.toLongLong()));
        }
        return list;
    }
};

} // namespace brivio::server
