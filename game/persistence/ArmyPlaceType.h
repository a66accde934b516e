// The formations an army can be placed in. `custom` keeps each unit where the player put it.
#pragma once

#include <cstdint>

namespace bw {

enum class ArmyPlaceType : std::int32_t {
    custom = 0,
    standard = 1,
    circle = 2,
    spear = 3,
    row = 4,
    rows_2 = 5,
    rows_3 = 6,
};

// Number of formations (values 0 to ArmyPlaceTypeCount - 1).
inline constexpr int ArmyPlaceTypeCount = 7;

}  // namespace bw
