/*
 * Maps C++ types to AMF values and back, with the conversion chosen at compile time. Callers use
 * the free toValue and fromValue, which pick a Convert specialisation; containers call the same
 * two functions for their items, so nested types unfold by recursion. fromValue deals with null
 * before a specialisation runs. A list asks its item type for elementType when it needs a name for
 * a typed vector.
 */
#pragma once

#include "platform/amf/Record.h"

#include <QStringList>

#include <optional>
#include <type_traits>

namespace amf {

/// How a C++ type travels: toValue, fromValue (never given null) and elementType, its name inside a typed list.
template<class T>
struct Convert;

template<class T>
[[nodiscard]] Value toValue(const T& value)
{
    return Convert<T>::toValue(value);
}

/// Null gives the empty T. Throws Error when the value, or an item of it, is of another type.
template<class T>
[[nodiscard]] T fromValue(const Value& value)
{
    return value.isNull() ? T{} : Convert<T>::fromValue(value);
}

// Serves types that convert to Value implicitly; read is the member of Value that gives the type
// back.
template<class T, auto read>
struct ConvertDirectly {
    static Value toValue(const T& value) { return value; }
    static T fromValue(const Value& value) { return (value.*read)(); }
};

template<>
struct Convert<bool> : ConvertDirectly<bool, &Value::asBool> {
    static QString elementType() { return "Boolean"; }
};

// int and double need no elementType, since their lists use vector kinds that carry no name.
template<>
struct Convert<int> : ConvertDirectly<int, &Value::asInt> {
};

template<>
struct Convert<double> : ConvertDirectly<double, &Value::asDouble> {
};

template<>
struct Convert<QString> : ConvertDirectly<QString, &Value::asText> {
    static QString elementType() { return "String"; }
};

template<>
struct Convert<Date> : ConvertDirectly<Date, &Value::asDate> {
    static QString elementType() { return "Date"; }
};

template<>
struct Convert<QByteArray> : ConvertDirectly<QByteArray, &Value::asBytes> {
};

template<>
struct Convert<Value> {
    static Value toValue(const Value& value) { return value; }
    static Value fromValue(const Value& value) { return value; }
};

template<class T>
struct Convert<Ref<T>> {
    static QString elementType() { return T::staticType().alias; }
    static Value toValue(const Ref<T>& record) { return record; }

    static Ref<T> fromValue(const Value& value)
    {
        // An empty Ref here means that the value holds no T, because real nulls were handled by
        // amf::fromValue.
        if (Ref<T> record = value.record<T>())
            return record;
        throw Error("Expected " + elementType() + ", found " + value.typeName());
    }
};

template<class T>
struct Convert<std::optional<T>> {
    static QString elementType() { return Convert<T>::elementType(); }
    static Value toValue(const std::optional<T>& value) { return value ? amf::toValue(*value) : Value(); }
    // Null has already become an empty optional in amf::fromValue, so a value is present here.
    static std::optional<T> fromValue(const Value& value) { return amf::fromValue<T>(value); }
};

/// A list of Values travels as an array, any other as a vector. Either is accepted for both.
template<class T>
struct Convert<std::vector<T>> {
    // A list inside a list has no class name to give, so the outer vector is sent with an empty
    // one.
    static QString elementType() { return {}; }

    static Value toValue(const std::vector<T>& list)
    {
        Array items;
        items.reserve(list.size());
        for (const T& item : list)
            items.push_back(amf::toValue(item));
        // T fixes the branch at compile time: a list of int becomes an Int vector, one of QString
        // an Object vector named "String".
        if constexpr (std::is_same_v<T, Value>)
            return items;
        else if constexpr (std::is_same_v<T, int>)
            return Vector{Vector::Kind::Int, {}, std::move(items)};
        else if constexpr (std::is_same_v<T, double>)
            return Vector{Vector::Kind::Double, {}, std::move(items)};
        else
            return Vector{Vector::Kind::Object, Convert<T>::elementType(), std::move(items)};
    }

    static std::vector<T> fromValue(const Value& value)
    {
        std::vector<T> list;
        list.reserve(value.asList().size());
        // A null item becomes T{}, so a null in a list read as int gives 0.
        for (const Value& item : value.asList())
            list.push_back(amf::fromValue<T>(item));
        return list;
    }
};

/// Whether T travels as a typed vector. Where such a list is awaited, a plain array is of another type.
template<class T>
inline constexpr bool travelsAsVector = false;

// This must agree with the branches of Convert<std::vector<T>>::toValue, where only a list of
// Value goes out as an Array.
template<class T>
inline constexpr bool travelsAsVector<std::vector<T>> = !std::is_same_v<T, Value>;

template<>
inline constexpr bool travelsAsVector<QStringList> = true;

template<>
struct Convert<QStringList> {
    static Value toValue(const QStringList& list) { return amf::toValue(std::vector(list.begin(), list.end())); }

    static QStringList fromValue(const Value& value)
    {
        const auto list = amf::fromValue<std::vector<QString>>(value);
        return {list.begin(), list.end()};
    }
};

template<class T>
struct Convert<std::map<QString, T>> {
    static QString elementType() { return {}; }

    static Value toValue(const std::map<QString, T>& map)
    {
        Map entries;
        // std::map runs in key order, so each entry belongs at the end and the hint saves a
        // search.
        for (const auto& [key, item] : map)
            entries.emplace_hint(entries.end(), key, amf::toValue(item));
        return entries;
    }

    static std::map<QString, T> fromValue(const Value& value)
    {
        std::map<QString, T> map;
        for (const auto& [key, item] : value.asMap())
            map.emplace_hint(map.end(), key, amf::fromValue<T>(item));
        return map;
    }
};

} // namespace amf
