/*
 * Converts loosely typed configuration values into the types that the rules ask for. Every typed
 * getter goes through the virtual get(), so an unknown key throws in all of them.
 */
#include "game/model/RuleContext.h"

#include <cmath>

namespace brivio {

namespace {

// Text that is no number becomes NaN rather than an error.
double toNumber(const amf::Value& value)
{
    if (value.isNumber())
        return value.asDouble();
    if (value.type() == amf::Value::Type::Bool)
        return value.asBool() ? 1 : 0;
    bool isNumber = false;
    const double number = value.toString().toDouble(&isNumber);
    return isNumber ? number : std::nan("");
}

int toWrappedInt(const amf::Value& value)
{
    const double number = toNumber(value);
    // Wraps to 32 bits and drops fractions: 4294967301 gives 5, 12.9 gives 12, and NaN or infinity
    // gives 0. The 64-bit step is needed because converting an out-of-range double straight to int
    // is undefined.
    return std::isfinite(number) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 0x1p32))) : 0;
}

template<class T>
std::vector<T> toList(const amf::Value& value, T (*convert)(const amf::Value&))
{
    std::vector<T> list;
    // A null value yields an empty list.
    if (!value.isNull())
        std::ranges::transform(value.asList(), std::back_inserter(list), convert);
    return list;
}

} // namespace

QString RuleContext::text(const QString& key, const QStringList&) const
{
    return key;
}

QString RuleContext::formatNumber(double number, int fractionDigits) const
{
    return QString::number(number, 'f', fractionDigits);
}

int RuleContext::getInt(const QString& key) const
{
    return toWrappedInt(get(key));
}

double RuleContext::getNumber(const QString& key) const
{
    return toNumber(get(key));
}

QString RuleContext::getString(const QString& key) const
{
    return get(key).toString();
}

bool RuleContext::getBoolean(const QString& key) const
{
    // Only the word itself counts, in any case and with surrounding blanks: " True " is true, "1"
    // is false.
    return getString(key).trimmed().toLower() == "true";
}

std::vector<int> RuleContext::getInts(const QString& key) const
{
    return toList(get(key), toWrappedInt);
}

std::vector<double> RuleContext::getNumbers(const QString& key) const
{
    return toList(get(key), toNumber);
}

} // namespace brivio
