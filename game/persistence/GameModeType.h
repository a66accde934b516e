// The kind of battle being played.
#pragma once

#include <cstdint>

namespace bw {

enum class GameModeType : std::int32_t {
    Campaign = 0,
    Multiplayer = 1,
    Sandbox = 2,
};

}  // namespace bw
