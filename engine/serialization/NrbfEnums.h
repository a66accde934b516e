// The enumerations of the MS-NRBF binary serialization format, with their on-disk byte values.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

// The first byte of every record.
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembers = 0x02,
    ClassWithMembers = 0x03,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    BinaryArray = 0x07,
    MemberPrimitiveTyped = 0x08,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySinglePrimitive = 0x0F,
    ArraySingleObject = 0x10,
    ArraySingleString = 0x11,
    MethodCall = 0x15,
    MethodReturn = 0x16,
};

// How a member or array item is typed in member type info.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive value types. 4 is unused; Null and String only occur in remoting records.
enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The shape of a BinaryArray. The *Offset kinds carry lower bounds.
enum class NrbfArrayKind : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// True for the primitive types a value can actually hold (not 4, Null or String).
constexpr bool IsValuePrimitive(NrbfPrimitiveType type) {
    const auto v = static_cast<std::uint8_t>(type);
    return v >= 1 && v <= 16 && v != 4;
}

constexpr bool IsValidBinaryType(std::uint8_t v) { return v <= 7; }
constexpr bool IsValidArrayKind(std::uint8_t v) { return v <= 5; }

constexpr bool HasLowerBounds(NrbfArrayKind kind) {
    return kind == NrbfArrayKind::SingleOffset || kind == NrbfArrayKind::JaggedOffset ||
           kind == NrbfArrayKind::RectangularOffset;
}

std::string_view ToString(NrbfPrimitiveType type);
std::string_view ToString(NrbfBinaryType type);
std::string_view ToString(NrbfRecordType type);

}  // namespace bw
