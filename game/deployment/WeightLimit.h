// The heaviest army the garage lets the player deploy, in kg.
#pragma once

#include <cstdint>

namespace bw {

inline constexpr int32_t kArmyWeightLimit = 500;

}  // namespace bw
