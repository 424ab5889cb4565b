/*
 * Implements the dynamic value on top of a variant whose alternative index doubles as its type.
 * Scalars sit in the variant itself, while lists, maps and vectors sit behind shared pointers to
 * const data. The typed accessors go through one checked getter that throws Error on a mismatch,
 * and the text form and comparison recurse through nested values. Accessors that return references
 * point into the held data, so the result must not outlive what holds it.
 */
#include "platform/amf/Value.h"

#include "platform/amf/Record.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace amf {

namespace {

QString numberText(double value)
{
    constexpr double firstWithExponent = 1e21;
    // Whole numbers below the limit print in full, so 5.0 gives "5" and 1e20 has no exponent. NaN
    // fails the first test and infinity the second, so both take the shortest form.
    const bool whole = value == std::trunc(value) && std::abs(value) < firstWithExponent;
    return whole ? QString::number(value, 'f', 0) : QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString listText(const Array& items)
{
    // Nesting leaves no trace in the text: a list of [1, 2] and 3 gives "1,2,3".
    QStringList texts;
    for (const Value& item : items)
        texts << item.toString();
    return texts.join(',');
}

QString mapText(const Map& entries)
{
    QStringList texts;
    for (const auto& [key, value] : entries)
        texts << key + ": " + value.toString();
    return '{' + texts.join(", ") + '}';
}

} // namespace

// Defaulted here rather than in the header because comparing the items needs Value to be a
// complete type.
bool Vector::operator==(const Vector&) const = default;

Error::Error(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

// clang-format off
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(const char* text) : data_(QString::fromUtf8(text)) {}
Value::Value(QString text) : data_(std::move(text)) {}
Value::Value(Date date) : data_(date) {}
Value::Value(QByteArray bytes) : data_(std::move(bytes)) {}
// Copies of this value point at the one const list made here, which is what lets isShared() go by
// the use count.
Value::Value(Array items) : data_(std::make_shared<const Array>(std::move(items))) {}
Value::Value(Map entries) : data_(std::make_shared<const Map>(std::move(entries))) {}
Value::Value(Vector vector) : data_(std::make_shared<const Vector>(std::move(vector))) {}
// clang-format on

Value::Value(Ref<Record> record)
{
    // A null handle leaves the variant empty, so the value reads as Null and not as a Record that
    // points nowhere.
    if (record)
        data_ = std::move(record);
}

template<class T>
const T& Value::get(const char* expected) const
{
    if (const T* held = std::get_if<T>(&data_))
        return *held;
    throw Error(QString("Expected %1, found %2").arg(expected, typeName()));
}

bool Value::isTruthy() const
{
    switch (type()) {
    case Type::Null: return false;
    case Type::Bool: return asBool();
    case Type::Int:
    case Type::Double: return asDouble() != 0 && !std::isnan(asDouble());
    case Type::Text: return !asText().isEmpty();
    // Dates, bytes, lists, maps and records count as true, even when they are empty.
    default: return true;
    }
}

bool Value::asBool() const
{
    return get<bool>("boolean");
}

int Value::asInt() const
{
    // A real is truncated and saturated rather than refused: 2.9 gives 2.
    return type() == Type::Double ? toInt(std::get<double>(data_)) : get<int>("integer");
}

double Value::asDouble() const
{
    return type() == Type::Int ? std::get<int>(data_) : get<double>("real");
}

const QString& Value::asText() const
{
    return get<QString>("text");
}

Date Value::asDate() const
{
    return get<Date>("date");
}

const QByteArray& Value::asBytes() const
{
    return get<QByteArray>("bytes");
}

const Array& Value::asList() const
{
    return type() == Type::Vector ? asVector().items : *get<std::shared_ptr<const Array>>("list");
}

const Vector& Value::asVector() const
{
    return *get<std::shared_ptr<const Vector>>("vector");
}

const Map& Value::asMap() const
{
    return *get<std::shared_ptr<const Map>>("map");
}

const Ref<Record>& Value::asRecord() const
{
    return get<Ref<Record>>("record");
}

const Value& Value::operator[](const QString& key) const
{
    // A static null gives the returned reference something lasting to point at. Lookups can
    // therefore be chained through missing keys without a check at each step.
    static const Value null;
    if (type() != Type::Map)
        return null;
    const auto entry = asMap().find(key);
    return entry == asMap().end() ? null : entry->second;
}

bool Value::isShared() const
{
    switch (type()) {
    // Reads the pointer by reference, since a copy would itself raise the count above 1.
    case Type::Array: return std::get<std::shared_ptr<const Array>>(data_).use_count() > 1;
    case Type::Map: return std::get<std::shared_ptr<const Map>>(data_).use_count() > 1;
    case Type::Vector: return std::get<std::shared_ptr<const Vector>>(data_).use_count() > 1;
    default: return false;
    }
}

QString Value::typeName() const
{
    // Indexed by the variant's index, so the order here, in Type and in the variant must stay the
    // same. Record comes last and has no entry because its alias is used instead.
    static constexpr std::array names{"null", "boolean", "integer", "real", "text",
                                      "date", "bytes",   "array",   "map",  "vector"};
    return type() == Type::Record ? asRecord()->type().alias : names.at(data_.index());
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Null: return "null";
    case Type::Bool: return asBool() ? "true" : "false";
    case Type::Int:
    case Type::Double: return numberText(asDouble());
    case Type::Text: return asText();
    case Type::Date:
        return QDateTime::fromMSecsSinceEpoch(asDate().time_since_epoch().count(), Qt::UTC).toString(Qt::ISODateWithMs);
    case Type::Bytes: return QString("%1 bytes").arg(asBytes().size());
    case Type::Array:
    case Type::Vector: return listText(asList());
    case Type::Map: return mapText(asMap());
    case Type::Record: return asRecord()->toString();
    }
    return {};
}

bool Value::operator==(const Value& other) const
{
    // Numbers compare across types, so Int 1 equals Double 1.0, and NaN does not equal itself.
    // Otherwise types must match: an array never equals a vector with the same items.
    if (isNumber() && other.isNumber())
        return asDouble() == other.asDouble();
    if (type() != other.type())
        return false;
    // Comparing data_ directly would compare the shared pointers by address, so containers are
    // compared by what they hold. For records the address is the identity that is wanted.
    switch (type()) {
    case Type::Array: return asList() == other.asList();
    case Type::Map: return asMap() == other.asMap();
    case Type::Vector: return asVector() == other.asVector();
    default: return data_ == other.data_;
    }
}

int toInt(double value)
{
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined. NaN is handled first, since clamping would let it through.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace amf
