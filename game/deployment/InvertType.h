// Which of the battlefield's two army anchors the player's army takes.
#pragma once

#include <cstdint>

namespace bw {

enum class InvertType : std::int32_t {
    standard = 0,  // the player at the first anchor, the enemy at the second
    inverted = 1,  // the other way round
};

}  // namespace bw
