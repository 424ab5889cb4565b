/*
 * Converts between JSON text and amf::Value through Qt's JSON classes, recursing through lists and
 * maps in both directions. The public converters put the value in a one-item array on the way in
 * and strip the brackets on the way out. The lenient readers at the end accept a Value of whatever
 * type and fall back to an empty result or 0 instead of throwing.
 */
#include "platform/amf/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace amf {

namespace {

Value fromQt(const QJsonValue& json)
{
    if (json.isArray()) {
        Array items;
        for (const QJsonValue item : json.toArray())
            items.push_back(fromQt(item));
        return items;
    }
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        Map entries;
        for (const QString& key : object.keys())
            entries[key] = fromQt(object[key]);
        return entries;
    }
    // toInt() falls back to 0 for a number that is not a whole int, so 3 becomes an Int, while 2.5
    // and 3000000000 fail the comparison and stay Double.
    if (json.isDouble())
        return json.toInt() == json.toDouble() ? Value(json.toInt()) : Value(json.toDouble());
    if (json.isBool())
        return json.toBool();
    return json.isString() ? Value(json.toString()) : Value();
}

QJsonValue toQt(const Value& value)
{
    if (value.isList()) {
        QJsonArray items;
        for (const Value& item : value.asList())
            items.append(toQt(item));
        return items;
    }
    if (value.type() == Value::Type::Map) {
        QJsonObject object;
        for (const auto& [key, entry] : value.asMap())
            object[key] = toQt(entry);
        return object;
    }
    if (value.isNumber())
        return value.asDouble();
    if (value.type() == Value::Type::Bool)
        return value.asBool();
    return value.isNull() ? QJsonValue() : QJsonValue(value.toString());
}

} // namespace

// Qt reads and writes only arrays and objects, so a value travels as the one item of an array.

std::optional<Value> parseJson(const QByteArray& text)
{
    // An empty text becomes [] and "1,2" becomes two items, so both fail the size check, as does a
    // text that does not parse.
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text + ']').array();
    return wrapper.size() == 1 ? std::optional(fromQt(wrapper.first())) : std::nullopt;
}

QByteArray toJson(const Value& value)
{
    QJsonArray wrapper;
    wrapper.append(toQt(value));
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QString textOf(const Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

int integerOf(const Value& value)
{
    // The text "12.9" gives 12, and a boolean gives 0 because its text form spells no number.
    return toInt(value.isNumber() ? value.asDouble() : textOf(value).toDouble());
}

Array itemsOf(const Value& value)
{
    return value.isList() ? value.asList() : Array();
}

Map entriesOf(const Value& value)
{
    return value.type() == Value::Type::Map ? value.asMap() : Map();
}

} // namespace amf
