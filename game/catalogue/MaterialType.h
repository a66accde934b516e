// The element of a unit; it decides which of an attacker's four power values applies.
#pragma once

#include <cstdint>

namespace bw {

enum class MaterialType : std::int32_t {
    none = -1,
    fire = 0,
    water = 1,
    air = 2,
    rock = 3,
};

// Number of real elements (values 0 to MaterialTypeCount - 1).
inline constexpr int MaterialTypeCount = 4;

}  // namespace bw
