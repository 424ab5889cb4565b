/*
 * Reads AMF 3 bytes from front to back into a Value. readValue takes a marker and either builds a
 * plain value or goes through readReferable, which looks up an earlier object or reads a new one
 * with readInline. Strings, traits and objects each have a table, and references are indexes into
 * it, so entries must be added in exactly the order in which the sender numbered them. count and
 * reach keep a running check on the number of values and the depth; a breach throws Error and ends
 * the decoding.
 */
#include "platform/amf/Codec.h"
#include "platform/amf/Record.h"
#include "platform/amf/Wire.h"

#include <QtEndian>

#include <cmath>
#include <deque>
#include <utility>

namespace amf {

namespace {

using namespace wire;

constexpr qsizetype maxInputSize = 64 << 20;
/// A few bytes can name a large list many times over, so values are counted as if references were written out.
constexpr std::size_t maxValues = 2'000'000;
constexpr double maxDateMillis = 8.64e15;

// The shape of an object as the data declares it. Without a registered type, objects of this shape
// are read as maps.
struct Traits {
    const RecordType* type = nullptr;
    bool isDynamic = false;
    std::vector<QString> names;
    /// The field of each name; null where the record has none.
    std::vector<const Field*> fields;
};

/// An entry of the object reference table. A list or map stays null until it has been read to its end.
struct KnownObject {
    Value value;
    // The values inside a list or map, charged again at each reference; a record keeps 0.
    std::size_t valueCount = 0;
    // The levels that a list or map takes up, itself included: 1 for an empty list, 2 for a list
    // of empty lists.
    int height = 0;
};

class Decoder {
public:
    explicit Decoder(QByteArrayView bytes)
        : rest_(bytes)
    {
    }

    Value readValue()
    {
        count(1);
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined:
        case Marker::Null: return {};
        case Marker::False: return false;
        case Marker::True: return true;
        // Moves the sign bit of the 29 to the top and back, so 0x1FFFFFFF comes out as -1.
        case Marker::Integer: return static_cast<int>(readU29() << 3) >> 3;
        case Marker::Double: return readBigEndian<double>();
        case Marker::String: return readString();
        default: return readReferable(marker);
        }
    }

private:
    Value readReferable(Marker marker)
    {
        const std::uint32_t header = readU29();
        // A clear low bit makes the rest an index: header 4 names object 2.
        if (!(header & inlineFlag))
            return knownObject(header >> 1);

        const std::size_t index = objects_.size();
        const std::size_t countBefore = valueCount_;
        // deepest_ starts afresh at this level so that the object's own height can be measured;
        // the earlier maximum is merged back at the end.
        const int deepestBefore = std::exchange(deepest_, depth_);
        // The slot is taken before the contents are read, because nested objects get the indexes
        // after it.
        objects_.emplace_back();
        reach(++depth_);
        Value value = readInline(marker, header);
        --depth_;
        // A record has filled its slot already, in readRecord. The entry is found by index, since
        // nested reads may have moved the vector's storage.
        if (value.type() != Value::Type::Record)
            objects_[index] = {value, valueCount_ - countBefore, deepest_ - depth_};
        deepest_ = std::max(deepest_, deepestBefore);
        return value;
    }

    Value knownObject(std::size_t index)
    {
        const KnownObject& known = entry(objects_, index, "object");
        if (known.value.isNull())
            throw Error("A list or map contains itself");
        // A list of 1000 numbers costs 1001 at each reference: one from readValue and 1000 here.
        count(known.valueCount);
        reach(depth_ + known.height);
        return known.value;
    }

    Value readInline(Marker marker, std::uint32_t header)
    {
        const std::uint32_t length = header >> 1;
        switch (marker) {
        case Marker::Date: return readDate();
        case Marker::ByteArray: return take(length).toByteArray();
        case Marker::Array: return readArray(length);
        case Marker::Object: return readObject(readTraits(header));
        case Marker::IntVector: return readNumbers<qint32, int>(Vector::Kind::Int, length);
        case Marker::UintVector: return readNumbers<quint32, double>(Vector::Kind::Double, length);
        case Marker::DoubleVector: return readNumbers<double, double>(Vector::Kind::Double, length);
        case Marker::ObjectVector: return readObjectVector(length);
        default: throw Error(QString("Unknown type marker %1").arg(static_cast<int>(marker)));
        }
    }

    Date readDate()
    {
        const auto millis = readBigEndian<double>();
        // Written as a negation so that NaN, for which the comparison is false, is refused too.
        if (!(std::abs(millis) <= maxDateMillis))
            throw Error("A date is out of range");
        return Date(std::chrono::milliseconds(std::llround(millis)));
    }

    /// An array with named entries becomes a map, its items under their indexes.
    Value readArray(std::uint32_t length)
    {
        Map named;
        readNamedValues([&](const QString& name, Value value) { named[name] = std::move(value); });
        Array items = readValues(length);
        if (named.empty())
            return items;
        // Items are stored last, so the first one replaces an entry that was named "0".
        for (std::size_t i = 0; i < items.size(); ++i)
            named[QString::number(i)] = std::move(items[i]);
        return named;
    }

    template<class Stored, class Held>
    Vector readNumbers(Vector::Kind kind, std::uint32_t length)
    {
        readByte(); // Whether the length is fixed.
        count(length);
        Vector vector{kind, {}, {}};
        // Reserves no more than the remaining bytes could fill: with 40 left, a claimed million of
        // 4-byte numbers reserves 10.
        vector.items.reserve(std::min<std::size_t>(length, rest_.size() / sizeof(Stored)));
        for (std::uint32_t i = 0; i < length; ++i)
            vector.items.emplace_back(static_cast<Held>(readBigEndian<Stored>()));
        return vector;
    }

    Vector readObjectVector(std::uint32_t length)
    {
        readByte(); // Whether the length is fixed.
        // Braces evaluate from left to right, so the element type is read before the items, as the
        // bytes have it.
        return {Vector::Kind::Object, readString(), readValues(length)};
    }

    Array readValues(std::uint32_t length)
    {
        constexpr std::uint32_t mostReservedOnTrust = 256;
        Array items;
        // The length is only a claim until the items have been read, so beyond this the list grows
        // as they arrive.
        items.reserve(std::min(length, mostReservedOnTrust));
        for (std::uint32_t i = 0; i < length; ++i)
            items.push_back(readValue());
        return items;
    }

    template<class Store>
    void readNamedValues(Store store)
    {
        for (QString name = readString(); !name.isEmpty(); name = readString())
            store(name, readValue());
    }

    const Traits& readTraits(std::uint32_t header)
    {
        // A second flag tells new traits from known ones, whose index lies above the two lowest
        // bits. For new traits, the bits above the lowest four count the names: 0x23 announces
        // two.
        if (!(header & inlineTraitsFlag))
            return entry(traits_, header >> 2, "traits");
        if (header & externalizableFlag)
            throw Error("Externalizable objects are not supported");
        Traits traits{.type = findType(readString()), .isDynamic = (header & dynamicFlag) != 0};
        count(header >> 4);
        for (std::uint32_t i = 0; i < header >> 4; ++i) {
            traits.names.push_back(readString());
            traits.fields.push_back(traits.type ? traits.type->findField(traits.names.back()) : nullptr);
        }
        return traits_.emplace_back(std::move(traits));
    }

    Value readObject(const Traits& traits) { return traits.type ? Value(readRecord(traits)) : readMap(traits); }

    Map readMap(const Traits& traits)
    {
        Map entries;
        for (const QString& name : traits.names)
            entries[name] = readValue();
        if (traits.isDynamic)
            readNamedValues([&](const QString& name, Value value) { entries[name] = std::move(value); });
        return entries;
    }

    Ref<Record> readRecord(const Traits& traits)
    {
        // All fields of the class are charged, however few the data names.
        count(traits.type->fields.size());
        Ref<Record> record = traits.type->create();
        // Must come before the fields, which may refer back to this record. The last slot is its
        // own, as only strings have been read since readReferable added it.
        objects_.back().value = record;
        // The value is read even for an unknown field, or the next one would start at the wrong
        // byte.
        for (const Field* field : traits.fields)
            assign(*record, field, readValue());
        if (traits.isDynamic) {
            readNamedValues(
                [&](const QString& name, const Value& value) { assign(*record, traits.type->findField(name), value); });
        }
        return record;
    }

    static void assign(Record& record, const Field* field, const Value& value)
    {
        try {
            if (field)
                field->set(record, value);
        } catch (const Error& error) {
            throw Error(record.type().className() + '.' + field->name + ": " + error.what());
        }
    }

    QString readString()
    {
        const std::uint32_t header = readU29();
        if (!(header & inlineFlag))
            return entry(strings_, header >> 1, "string");
        const QString text = QString::fromUtf8(take(header >> 1));
        // The empty string gets no index, as in Encoder::writeString; storing it would shift later
        // references.
        return header >> 1 ? strings_.emplace_back(text) : text;
    }

    std::uint32_t readU29()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = readByte();
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        // After three bytes with the high bit set, the fourth gives all its eight bits: 3 * 7 + 8
        // = 29. In a shorter form, 0x82 0x2C gives 2 * 128 + 44 = 300.
        return value << 8 | readByte();
    }

    template<class T>
    T readBigEndian()
    {
        return qFromBigEndian<T>(take(sizeof(T)).data());
    }

    std::uint8_t readByte() { return take(1).front(); }

    QByteArrayView take(qsizetype size)
    {
        if (size > rest_.size())
            throw Error("The data ends too early");
        return std::exchange(rest_, rest_.sliced(size)).first(size);
    }

    template<class Table>
    static const typename Table::value_type& entry(const Table& table, std::size_t index, const char* kind)
    {
        if (index >= table.size())
            throw Error(QString("Bad %1 reference %2").arg(kind).arg(index));
        return table[index];
    }

    void count(std::size_t values)
    {
        valueCount_ += values;
        if (valueCount_ > maxValues)
            throw Error("The data holds too many values");
    }

    void reach(int depth)
    {
        if (depth > maxDepth)
            throw Error("The data nests too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    QByteArrayView rest_;
    std::vector<QString> strings_;
    std::deque<Traits> traits_; // A deque, because traits are in use while further ones are read.
    std::vector<KnownObject> objects_;
    std::size_t valueCount_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

} // namespace

Value decode(QByteArrayView bytes)
{
    if (bytes.size() > maxInputSize)
        throw Error("The data is too large");
    // Bytes after the first value are left unread.
    return Decoder(bytes).readValue();
}

} // namespace amf
