/*
 * Prepares analytics messages for sending, by shortening their texts and by writing bytes as
 * base64 in lines.
 */
#include "game/analytics-client/Util.h"

namespace brivio::mixpanel {

amf::Value truncate(const amf::Value& value, int limit)
{
    if (value.type() == amf::Value::Type::Text)
        return value.asText().left(limit);
    if (value.isList()) {
        // Works on a copy, as the value itself is const; the same limit goes down to each level.
        amf::Array items = value.asList();
        for (amf::Value& item : items)
            item = truncate(item, limit);
        return items;
    }
    if (value.type() == amf::Value::Type::Map) {
        amf::Map entries = value.asMap();
        for (auto& [name, entry] : entries)
            entry = truncate(entry, limit);
        return entries;
    }
    return value;
}

QString base64Encode(const QByteArray& bytes)
{
    constexpr qsizetype lineLength = 76;
    QByteArray text = bytes.toBase64();
    // The step is 77 because each inserted line feed moves the rest by one: the feeds land at 76,
    // 153 and 230. A text of exactly 76 characters also gets one, at its end.
    for (qsizetype end = lineLength; end <= text.size(); end += lineLength + 1)
        text.insert(end, '\n');
    return QString::fromLatin1(text);
}

} // namespace brivio::mixpanel
