/*
 * Checks the codec in both directions against bytes written out by hand, then its tolerance of
 * foreign and broken data, and the freeing of records that refer to each other. Records in a cycle
 * outlive their last outside reference until sweep() runs, so the tests drop their references,
 * sweep, and then compare liveRecordCount(). That count is not tied to a test, so each one has to
 * leave no records behind. A last test covers the compression helpers.
 */
#include "platform/amf/Codec.h"

#include "platform/amf/SampleRecords.h"
#include "platform/amf/Zlib.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace amf;
using namespace sample;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

class Codec : public testing::Test {
    // Runs before each test, so within one process the same types are registered repeatedly.
    void SetUp() override { registerTypes(); }
};

TEST_F(Codec, AgreesWithBytesWorkedOutByHand)
{
    // Integers take seven bits a byte, with the high bit set when more follow: 128 is 81 00. A
    // fourth byte carries eight bits, which leaves 29 in all, so 268435455 is the largest integer
    // and 268435456 turns into a real. Lengths are shifted left with a low bit of 1; a low bit of
    // 0 marks a reference, as in the final 06 00, which repeats "a". Empty strings are written out
    // again and take no place in the table.
    const std::pair<Value, const char*> cases[] = {
        {Array{nullptr, true}, "09 05 01 01 03"},
        {false, "02"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16383, "04 ff 7f"},
        {16384, "04 81 80 00"},
        {2097151, "04 ff ff 7f"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {268435456, "05 41 b0 00 00 00 00 00 00"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {1.5, "05 3f f8 00 00 00 00 00 00"},
        {"é", "06 05 c3 a9"},
        {Array{"a", "", "", "a"}, "09 09 01 06 03 61 06 01 06 01 06 00"},
        {Date(std::chrono::seconds(1)), "08 01 40 8f 40 00 00 00 00 00"},
        {hex("cafe"), "0c 05 ca fe"},
        {Array{Map{{"a", 1}}, Map{{"a", 2}}}, "09 05 01 0a 0b 01 03 61 04 01 01 0a 01 00 04 02 01"},
        {toValue(std::vector{1, -1}), "0d 05 00 00 00 00 01 ff ff ff ff"},
        {toValue(std::vector{2.0}), "0f 03 00 40 00 00 00 00 00 00 00"},
        {toValue(std::vector<QString>{"a"}), "10 03 00 0d 53 74 72 69 6e 67 06 03 61"},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(encode(value), hex(bytes));
        EXPECT_EQ(decode(hex(bytes)), value);
    }
}

TEST_F(Codec, RecordsShareTraitsAndAreReferredToByTheirPlaceAmongAllObjects)
{
    const auto first = std::make_shared<Named>();
    const auto second = std::make_shared<Named>();
    second->id = "N";
    // The array is object 0, the empty byte array 1 and the first record 2, hence 0a 04 at the
    // end, 2 shifted left. The second record names its traits by reference (0a 01), and its id is
    // string 0, the class name "N" that was written before it.
    const QByteArray bytes = hex("09 09 01  0c 01  0a 13 03 4e 05 69 64 06 01  0a 01 06 00  0a 04");

    EXPECT_EQ(encode(Array{QByteArray(), first, second, first}), bytes);
    const Array items = decode(bytes).asList();
    EXPECT_EQ(items[2].record<Named>()->id, "N");
    EXPECT_EQ(items[3], items[1]);
}

TEST_F(Codec, ReadsWhatAnotherVersionWrote)
{
    // A Move with the fields "x" (unknown), "score" (a real) and "rating" (an integer).
    const auto move = decode(hex("0a 33 09 4d6f7665 03 78 0b 73636f7265 0d 726174696e67"
                                 "03 05 4004000000000000 04 09"))
                          .record<Move>();
    // The real 2.5 loses its fraction in an integer field.
    EXPECT_EQ(move->score, 2);
    EXPECT_EQ(move->rating, 9);
    // Fields that the bytes leave out keep the default of the struct.
    EXPECT_EQ(decode(hex("0a 03 09 4d6f7665")).record<Move>()->score, -1);
    // A class name that is not registered gives a map of its fields.
    EXPECT_EQ(decode(hex("0a 13 03 5a 03 78 03")), Value(Map{{"x", true}}));
    // An array with named entries becomes a map too, with its plain items under their index.
    EXPECT_EQ(decode(hex("09 03 03 78 03 01 02")), Value(Map{{"x", true}, {"0", false}}));
    EXPECT_EQ(decode(hex("09 05 01 09 03 01 03 09 02")), Value(Array{Array{true}, Array{true}}));
}

TEST_F(Codec, ACyclicGraphKeepsItsIdentityAndIsFreedByTheSweep)
{
    auto original = makeMatch("new");
    original->previous = makeMatch("old");
    original->previous->extra = Map{{"next", original}};
    // Only one move is kept, yet it reaches all six decoded records: its match, that match's
    // previous one, and their moves.
    auto move = decode(encode(original)).record<Match>()->moves[1];
    original.reset();

    // Frees the six originals, which hold each other in a cycle after the reset.
    sweep();
    EXPECT_EQ(liveRecordCount(), 6U);
    EXPECT_EQ(move->match->moves[1], move);
    EXPECT_EQ(move->match->previous->extra["next"].record<Match>(), move->match);
    EXPECT_EQ(move->times, (std::vector{1200, 3400}));

    move.reset();
    sweep();
    EXPECT_EQ(liveRecordCount(), 0U);
}

TEST_F(Codec, TheSweepSparesWhatACopyOfADynamicListStillHolds)
{
    auto match = makeMatch("kept");
    // The match now holds itself through its own list, so after the reset below only the copy
    // keeps it in use.
    match->extra = Array{match};
    Value copy = match->extra;
    match.reset();

    sweep();
    EXPECT_EQ(copy.asList()[0].record<Match>()->moves.size(), 2U);
    copy = {};
    sweep();
    EXPECT_EQ(liveRecordCount(), 0U);
}

/// An array of arrays, each holding the one before it `times` times by reference.
QByteArray nestedByReference(int levels, int times)
{
    // Drops the type marker and leaves the bare variable-length number.
    const auto u29 = [](int value) { return encode(value).mid(1); };
    // The outer array is object 0 and the empty innermost one object 1, so level 1 refers to
    // object 1 and becomes object 2 itself. One level with two references gives 09 05 01, 09 01
    // 01, then 09 05 01 09 02 09 02.
    QByteArray bytes = hex("09") + u29((levels + 1) << 1 | 1) + hex("01 09 01 01");
    for (int level = 1; level <= levels; ++level)
        bytes += hex("09") + u29(times << 1 | 1) + hex("01") + (hex("09") + u29(level << 1)).repeated(times);
    return bytes;
}

TEST_F(Codec, BadBytesGiveAClearError)
{
    // The last two stay short as bytes but not when followed: 1000 references nest too deeply, and
    // 40 levels of two each double up to 2^40 arrays.
    const std::pair<QByteArray, const char*> cases[] = {
        {hex("7f 01"), "Unknown type marker"},
        {hex("06 02"), "Bad string reference"},
        {hex("0a 02"), "Bad object reference"},
        {hex("0a 05"), "Bad traits reference"},
        {hex("0a 07 01"), "Externalizable"},
        {hex("09 03 01 09 00"), "contains itself"},
        {hex("09 ff ff ff ff 01"), "ends too early"},
        {hex("0d ff ff ff ff 00"), "too many values"},
        {hex("08 01 7f f8 00 00 00 00 00 00"), "out of range"},
        {hex("0a 13 03 4e 05 69 64 04 01"), "N.id: Expected text, found integer"},
        {hex("09 03 01").repeated(100'000), "too deeply"},
        {nestedByReference(1000, 1), "too deeply"},
        {nestedByReference(40, 2), "too many values"},
    };
    for (const auto& [bytes, message] : cases)
        EXPECT_THAT([&] { return decode(bytes); }, ThrowsMessage<Error>(HasSubstr(message)));

    const QByteArray whole = encode(makeMatch("cut"));
    // Every proper prefix has to fail, the empty one included.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_THROW((void)decode(whole.first(size)), Error);
    // The match made for this test is a cycle with its moves, so its records stay alive until
    // swept.
    sweep();
}

TEST_F(Codec, ALongChainOfRecordsIsFreedWithoutExhaustingTheStack)
{
    constexpr int length = 100'000;
    QByteArray bytes =
        hex("09") + encode(length << 1 | 1).mid(1) + hex("01 0a 13 0b 4d61746368 11 70726576696f7573 01");
    // Object i is the record before this one, as the array takes place 0. Each record thus holds
    // its forerunner, and the last one holds them all.
    for (int i = 1; i < length; ++i)
        bytes += hex("0a 01 0a") + encode(i << 1).mid(1);

    auto last = decode(bytes).asList().back().record<Match>();
    EXPECT_EQ(liveRecordCount(), std::size_t{length});
    // No sweep is needed because the chain has no cycle. Freeing it by one nested destructor call
    // per record would go 100,000 calls deep.
    last.reset();
    EXPECT_EQ(liveRecordCount(), 0U);
}

TEST(Zlib, TellsAStreamFromPlainBytesAndRefusesABomb)
{
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray stream = deflate(zeros);

    EXPECT_EQ(inflate(hex("78 9c 4b 04 00 00 62 00 62")), "a");
    // Compared inside EXPECT_TRUE, so a failure does not print two arrays of a megabyte each.
    EXPECT_TRUE(inflate(stream) == zeros);
    EXPECT_FALSE(inflate(stream.chopped(1)));
    EXPECT_FALSE(inflate(hex("09 05 01 01 03")));
    // The limit is on the unpacked size: a short stream may still hold far more than 1000 bytes.
    EXPECT_THROW((void)inflate(stream, 1000), Error);
}

} // namespace
