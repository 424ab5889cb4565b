/*
 * Writes a Value as AMF 3 bytes, appending to one buffer as writeValue walks down the tree.
 * Strings, traits and records go out whole the first time and as an index afterwards, while lists,
 * maps, dates and byte arrays are written in full each time. The indexes are not sent: the reader
 * rebuilds them by counting, so each table here must grow at the same moments as its counterpart
 * in Decoder.
 */
#include "platform/amf/Codec.h"
#include "platform/amf/Record.h"
#include "platform/amf/Wire.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace amf {

namespace {

using namespace wire;

class Encoder {
public:
    QByteArray encode(const Value& value)
    {
        writeValue(value);
        return std::move(out_);
    }

private:
    void writeValue(const Value& value)
    {
        // Plain values count as a level too, whereas decode counts only objects, so the limit is
        // met a little sooner here.
        if (++depth_ > maxDepth)
            throw Error("The value nests too deeply");
        switch (value.type()) {
        case Value::Type::Null: write(Marker::Null); break;
        case Value::Type::Bool: write(value.asBool() ? Marker::True : Marker::False); break;
        case Value::Type::Int: writeInteger(value.asInt()); break;
        case Value::Type::Double: writeDouble(value.asDouble()); break;
        case Value::Type::Text: writeText(value.asText()); break;
        case Value::Type::Date: writeDate(value.asDate()); break;
        case Value::Type::Bytes: writeBytes(value.asBytes()); break;
        case Value::Type::Array: writeArray(value.asList()); break;
        case Value::Type::Map: writeMap(value.asMap()); break;
        case Value::Type::Vector: writeVector(value.asVector()); break;
        case Value::Type::Record: writeRecord(*value.asRecord()); break;
        }
        --depth_;
    }

    void writeInteger(int value)
    {
        if (value < minInteger || value > maxInteger)
            return writeDouble(value);
        write(Marker::Integer);
        // Keeps the low 29 bits: -1 becomes 0x1FFFFFFF, which decode turns back by extending the
        // sign.
        writeU29(static_cast<std::uint32_t>(value) & 0x1FFFFFFF);
    }

    void writeDouble(double value)
    {
        write(Marker::Double);
        writeBigEndian(value);
    }

    void writeText(const QString& text)
    {
        write(Marker::String);
        writeString(text);
    }

    void writeDate(Date date)
    {
        beginObject(Marker::Date, 0);
        writeBigEndian(static_cast<double>(date.time_since_epoch().count()));
    }

    void writeBytes(const QByteArray& bytes)
    {
        beginObject(Marker::ByteArray, bytes.size());
        out_ += bytes;
    }

    void writeArray(const Array& items)
    {
        beginObject(Marker::Array, items.size());
        // The empty name closes the part for named entries, which comes before the items.
        writeString({});
        for (const Value& item : items)
            writeValue(item);
    }

    void writeVector(const Vector& vector)
    {
        // Indexed by Vector::Kind, so the order must follow that enumeration.
        static constexpr Marker markers[] = {Marker::IntVector, Marker::DoubleVector, Marker::ObjectVector};
        beginObject(markers[static_cast<int>(vector.kind)], vector.items.size());
        out_ += '\0'; // Not of fixed length.
        if (vector.kind == Vector::Kind::Object)
            writeString(vector.elementType);
        // Numbers are written bare, as the vector's marker fixes their type; items of an object
        // vector carry markers of their own.
        for (const Value& item : vector.items) {
            switch (vector.kind) {
            case Vector::Kind::Int: writeBigEndian<qint32>(item.asInt()); break;
            case Vector::Kind::Double: writeBigEndian(item.asDouble()); break;
            case Vector::Kind::Object: writeValue(item); break;
            }
        }
    }

    void writeMap(const Map& entries)
    {
        write(Marker::Object);
        // No reference to a map is ever written, but the reader numbers it all the same, and later
        // record indexes depend on that.
        ++objectCount_;
        // All maps share the entry under null: nameless, dynamic and without fixed fields.
        if (!writeKnownTraits(nullptr)) {
            writeU29(inlineFlag | inlineTraitsFlag | dynamicFlag);
            writeString({});
        }
        for (const auto& [key, value] : entries) {
            if (key.isEmpty())
                throw Error("A map cannot have an empty key");
            writeString(key);
            writeValue(value);
        }
        writeString({});
    }

    void writeRecord(const Record& record)
    {
        write(Marker::Object);
        if (const auto known = records_.constFind(&record); known != records_.constEnd())
            return writeU29(*known << 1);
        // Numbered before its fields are written, so that a field pointing back to the record
        // becomes a reference instead of endless recursion.
        records_.insert(&record, objectCount_++);
        if (!writeKnownTraits(&record.type()))
            writeTraits(record.type());
        // The values must follow the order and the travels test of writeTraits, as the reader
        // matches them to names by position.
        for (const Field& field : record.type().fields) {
            if (field.travels)
                writeValue(field.get(record));
        }
    }

    /// Writes a reference to traits that were sent before, or gives new ones their index and returns false.
    bool writeKnownTraits(const RecordType* type)
    {
        const auto known = traits_.constFind(type);
        if (known == traits_.constEnd()) {
            traits_.insert(type, traits_.size());
            return false;
        }
        // Index 1 gives 5: the object itself is inline, its traits are not.
        writeU29(*known << 2 | inlineFlag);
        return true;
    }

    void writeTraits(const RecordType& type)
    {
        writeU29(std::ranges::count(type.fields, true, &Field::travels) << 4 | inlineTraitsFlag | inlineFlag);
        writeString(type.alias);
        for (const Field& field : type.fields) {
            if (field.travels)
                writeString(field.name);
        }
    }

    void writeString(const QString& text)
    {
        if (const auto known = strings_.constFind(text); known != strings_.constEnd())
            return writeU29(*known << 1);
        if (!text.isEmpty())
            strings_.insert(text, strings_.size());
        const QByteArray utf8 = text.toUtf8();
        // The length counts UTF-8 bytes, not characters: "é" has 2, so its header is 2 << 1 | 1 =
        // 5.
        writeLength(utf8.size());
        out_ += utf8;
    }

    void beginObject(Marker marker, std::size_t length)
    {
        ++objectCount_;
        write(marker);
        writeLength(length);
    }

    void writeLength(std::size_t length)
    {
        // The flag takes one of the 29 bits, so a length has 28 at most.
        if (length > maxInteger)
            throw Error("The value is too large");
        writeU29(length << 1 | inlineFlag);
    }

    /// Seven bits a byte, with the high bit set where another follows; a fourth byte holds eight.
    void writeU29(std::uint32_t value)
    {
        // 300 gives 0x82 0x2C. From 1 << 21 on, all four bytes must appear, even a first 0x80
        // without value bits, because the reader knows the eight-bit byte by its position.
        const bool fourBytes = value >= 1 << 21;
        const std::uint32_t leading = value >> (fourBytes ? 8 : 7);
        for (const int shift : {14, 7, 0}) {
            if (fourBytes || leading >> shift)
                out_ += static_cast<char>(leading >> shift | 0x80);
        }
        out_ += static_cast<char>(value & (fourBytes ? 0xFF : 0x7F));
    }

    template<class T>
    void writeBigEndian(T value)
    {
        char bytes[sizeof value];
        qToBigEndian(value, bytes);
        out_.append(bytes, sizeof bytes);
    }

    void write(Marker marker) { out_ += static_cast<char>(marker); }

    QByteArray out_;
    QHash<QString, std::uint32_t> strings_;
    QHash<const RecordType*, std::uint32_t> traits_;
    QHash<const Record*, std::uint32_t> records_;
    std::uint32_t objectCount_ = 0;
    int depth_ = 0;
};

} // namespace

QByteArray encode(const Value& value)
{
    // Each message needs a fresh Encoder, since decode starts with empty tables.
    return Encoder().encode(value);
}

} // namespace amf
