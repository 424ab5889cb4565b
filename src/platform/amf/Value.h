#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace amf {

class Record;
class Value;

/// Records have identity, so they are always held through a handle.
template<class T>
using Ref = std::shared_ptr<T>;

using Date = std::chrono::sys_time<std::chrono::milliseconds>;
using Array = std::vector<Value>;
using Map = std::map<QString, Value>;

/// A typed list.
struct Vector {
    enum class Kind { Int, Double, Object };

    Kind kind = Kind::Object;
    QString elementType; ///< The alias of an object vector's elements.
    Array items;

    bool operator==(const Vector&) const;
};

/// Bytes that cannot be decoded, or a value that is not of the type asked for.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
};

/// A dynamic value. Its lists and maps are immutable and shared, so a copy is cheap.
class Value {
public:
    enum class Type { Null, Bool, Int, Double, Text, Date, Bytes, Array, Map, Vector, Record };

    Value() = default;
    Value(std::nullptr_t);
    Value(bool value);
    Value(int value);
    Value(double value);
    Value(const char* text);
    Value(QString text);
    Value(Date date);
    Value(QByteArray bytes);
    Value(Array items);
    Value(Map entries);
    Value(Vector vector);
    Value(Ref<Record> record);
    Value(const void*) = delete;

    template<class T>
    Value(Ref<T> record)
        : Value(Ref<Record>(std::move(record)))
    {
    }

    [[nodiscard]] Type type() const { return static_cast<Type>(data_.index()); }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isNumber() const { return type() == Type::Int || type() == Type::Double; }
    [[nodiscard]] bool isList() const { return type() == Type::Array || type() == Type::Vector; }
    /// False for null, false, zero, NaN and the empty text.
    [[nodiscard]] bool isTruthy() const;

    // Each of these throws Error for a value of another type. Integers and reals stand for each other.
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] int asInt() const;
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] const QString& asText() const;
    [[nodiscard]] Date asDate() const;
    [[nodiscard]] const QByteArray& asBytes() const;
    /// The items of an array or of a vector.
    [[nodiscard]] const Array& asList() const;
    [[nodiscard]] const Vector& asVector() const;
    [[nodiscard]] const Map& asMap() const;
    [[nodiscard]] const Ref<Record>& asRecord() const;

    /// The record when this is one of class T, otherwise null.
    template<class T>
    [[nodiscard]] Ref<T> record() const
    {
        return type() == Type::Record ? std::dynamic_pointer_cast<T>(asRecord()) : nullptr;
    }

    /// An entry of a map; null when there is none, or when this is no map.
    [[nodiscard]] const Value& operator[](const QString& key) const;

    /// Whether another Value holds this same list or map.
    [[nodiscard]] bool isShared() const;
    /// For messages: "text", "array", a record's alias.
    [[nodiscard]] QString typeName() const;
    /// A text as it is, a number without the locale, a list's items between commas, a record's text form.
    [[nodiscard]] QString toString() const;

    /// Lists and maps are compared by content, records by identity.
    bool operator==(const Value& other) const;

private:
    template<class T>
    const T& get(const char* expected) const;

    std::variant<std::monostate, bool, int, double, QString, Date, QByteArray, std::shared_ptr<const Array>,
                 std::shared_ptr<const Map>, std::shared_ptr<const Vector>, Ref<Record>>
        data_;
};

/// Truncates towards zero, saturating at the ends of the range; NaN gives 0.
[[nodiscard]] int toInt(double value);

} // namespace amf
