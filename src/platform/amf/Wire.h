#pragma once

#include <cstdint>

/// What the encoder and the decoder agree on.
namespace amf::wire {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
};

constexpr int minInteger = -(1 << 28);
constexpr int maxInteger = (1 << 28) - 1;

// The low bits of a header. Without the first, the other bits are an index into a reference table.
constexpr std::uint32_t inlineFlag = 1;
constexpr std::uint32_t inlineTraitsFlag = 2;
constexpr std::uint32_t externalizableFlag = 4;
constexpr std::uint32_t dynamicFlag = 8;

constexpr int maxDepth = 200;

} // namespace amf::wire
