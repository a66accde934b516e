/*
 * Supplies the type tag, zero value, minimum size and text check for primitive values. The tag
 * isn't stored: type() derives it from which alternative the variant holds, through a table that
 * must follow the order of NrbfPrimitive::Storage. NrbfReader leans on MinEncodedSize to bound an
 * array before it is allocated and on IsValidDecimalText before it keeps a Decimal's text.
 */
#include "engine/serialization/NrbfPrimitive.h"

namespace bw {
namespace {

// Indexed by variant position, not by type value, because value 4 is skipped: NrbfDecimal sits at
// index 3 but its type is 5. The assertion below compares sizes only, so swapping two entries
// would still compile and mislabel values.
constexpr NrbfPrimitiveType kTypeOfAlternative[] = {
    NrbfPrimitiveType::Boolean, NrbfPrimitiveType::Byte,   NrbfPrimitiveType::Char,     NrbfPrimitiveType::Decimal,
    NrbfPrimitiveType::Double,  NrbfPrimitiveType::Int16,  NrbfPrimitiveType::Int32,    NrbfPrimitiveType::Int64,
    NrbfPrimitiveType::SByte,   NrbfPrimitiveType::Single, NrbfPrimitiveType::TimeSpan, NrbfPrimitiveType::DateTime,
    NrbfPrimitiveType::UInt16,  NrbfPrimitiveType::UInt32, NrbfPrimitiveType::UInt64,
};
static_assert(std::size(kTypeOfAlternative) == std::variant_size_v<NrbfPrimitive::Storage>);

}  // namespace

// The mask keeps a negative count's top bits out of the Kind field. Ten ticks with Utc give
// 0x4000'0000'0000'000A.
NrbfDateTime NrbfDateTime::FromTicks(std::int64_t ticks, Kind kind) {
    return NrbfDateTime{(static_cast<std::uint64_t>(ticks) & kTicksMask) | (static_cast<std::uint64_t>(kind) << 62)};
}

NrbfPrimitiveType NrbfPrimitive::type() const { return kTypeOfAlternative[storage_.index()]; }

// The exact literal types pick the variant alternative, and thereby what type() reports.
std::optional<NrbfPrimitive> NrbfPrimitive::Zero(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return NrbfPrimitive(false);
        case NrbfPrimitiveType::Byte:
            return NrbfPrimitive(std::uint8_t{0});
        case NrbfPrimitiveType::Char:
            return NrbfPrimitive(char16_t{0});
        case NrbfPrimitiveType::Decimal:
            return NrbfPrimitive(NrbfDecimal{"0"});
        case NrbfPrimitiveType::Double:
            return NrbfPrimitive(0.0);
        case NrbfPrimitiveType::Int16:
            return NrbfPrimitive(std::int16_t{0});
        case NrbfPrimitiveType::Int32:
            return NrbfPrimitive(std::int32_t{0});
        case NrbfPrimitiveType::Int64:
            return NrbfPrimitive(std::int64_t{0});
        case NrbfPrimitiveType::SByte:
            return NrbfPrimitive(std::int8_t{0});
        case NrbfPrimitiveType::Single:
            return NrbfPrimitive(0.0f);
        case NrbfPrimitiveType::TimeSpan:
            return NrbfPrimitive(NrbfTimeSpan{});
        case NrbfPrimitiveType::DateTime:
            return NrbfPrimitive(NrbfDateTime{});
        case NrbfPrimitiveType::UInt16:
            return NrbfPrimitive(std::uint16_t{0});
        case NrbfPrimitiveType::UInt32:
            return NrbfPrimitive(std::uint32_t{0});
        case NrbfPrimitiveType::UInt64:
            return NrbfPrimitive(std::uint64_t{0});
        case NrbfPrimitiveType::Null:
        case NrbfPrimitiveType::String:
            break;
    }
    return std::nullopt;
}

std::size_t NrbfPrimitive::MinEncodedSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Char:
            return 1;
        case NrbfPrimitiveType::Decimal:  // a length byte and at least one digit
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        case NrbfPrimitiveType::Null:
        case NrbfPrimitiveType::String:
            break;
    }
    // Not 0, because the reader divides by this result.
    return 1;
}

// Moves i over the text and accepts it if i reaches the end. For "-12.50" it steps to 1 past the
// sign, to 3 past the digits, to 4 past the point and to 6, the size. "5." and ".5" fail for want
// of digits, "1e3" because i stops at 1.
bool NrbfPrimitive::IsValidDecimalText(std::string_view text) {
    // A decimal has at most 29 significant digits; the text never needs more than a sign, 29 digits,
    // a point and a leading zero, so anything much longer is not what the platform wrote.
    if (text.empty() || text.size() > 64) return false;
    std::size_t i = 0;
    if (text[i] == '-') ++i;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    if (!digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

}  // namespace bw
