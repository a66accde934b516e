// The side a unit fights for. `none` marks display objects that take no part in fights.
#pragma once

#include <cstdint>

namespace bw {

enum class factionType : std::int32_t {
    none = 0,
    ally = 1,
    enemy = 2,
};

}  // namespace bw
