// One primitive value of the format (Int32, Single, DateTime, ...), tagged with its exact type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/serialization/NrbfEnums.h"

namespace bw {

// A .NET decimal, kept as the invariant-culture text the format stores ("-12.50").
struct NrbfDecimal {
    std::string text;
    bool operator==(const NrbfDecimal&) const = default;
};

// A .NET TimeSpan: a signed count of 100 ns ticks.
struct NrbfTimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const NrbfTimeSpan&) const = default;
};

// A .NET DateTime as stored: ticks in bits 0-61, the Kind in bits 62-63.
struct NrbfDateTime {
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    std::uint64_t raw = 0;

    static NrbfDateTime FromTicks(std::int64_t ticks, Kind kind);
    std::int64_t ticks() const { return static_cast<std::int64_t>(raw & kTicksMask); }
    // 0 Unspecified, 1 Utc, 2 Local; 3 is the platform's "local, ambiguous hour" flavour of Local.
    std::uint8_t kind() const { return static_cast<std::uint8_t>(raw >> 62); }
    bool operator==(const NrbfDateTime&) const = default;

    static constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
};

namespace detail {
template <class T, class Variant>
struct IsAlternative;
template <class T, class... A>
struct IsAlternative<T, std::variant<A...>> : std::bool_constant<(std::is_same_v<T, A> || ...)> {};
}  // namespace detail

class NrbfPrimitive {
    template <class T, class V>
    using IsAlternative = detail::IsAlternative<T, V>;

public:
    // Alternatives in the order of their NrbfPrimitiveType values 1..16 (4 skipped).
    using Storage =
        std::variant<bool, std::uint8_t, char16_t, NrbfDecimal, double, std::int16_t, std::int32_t, std::int64_t,
                     std::int8_t, float, NrbfTimeSpan, NrbfDateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

    template <class T>
    static constexpr bool kHolds = IsAlternative<T, Storage>::value;

    NrbfPrimitive() : storage_(std::int32_t{0}) {}
    // Only the exact C++ types above convert, so an Int16 never turns into an Int32 by accident.
    template <class T>
    requires kHolds<T> NrbfPrimitive(T value) : storage_(std::move(value)) {}  // NOLINT(google-explicit-constructor)

    NrbfPrimitiveType type() const;

    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }

    const Storage& storage() const { return storage_; }
    bool operator==(const NrbfPrimitive&) const = default;

    // The zero value of a type (false, 0, "0" for Decimal); nullopt for Null, String and 4.
    static std::optional<NrbfPrimitive> Zero(NrbfPrimitiveType type);
    // How many bytes a raw value of this type takes at the least (Decimal and Char vary).
    static std::size_t MinEncodedSize(NrbfPrimitiveType type);
    // Decimal text as the platform writes it: optional '-', digits, optional '.' and digits.
    static bool IsValidDecimalText(std::string_view text);

private:
    Storage storage_;
};

}  // namespace bw
