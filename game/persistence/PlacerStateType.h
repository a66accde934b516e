// The battle maps a level can be fought on. The values are stored in level files, so they never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace bw {

enum class PlacerStateType : std::int32_t {
    planetCramo = 0,
    desert = 1,
    hangar = 2,
    spaceport = 3,
    island = 4,
    forrest = 5,
    mountain = 6,
    clouds = 7,
    boat = 8,
    crater = 9,
    chessboard = 10,
    castle = 11,
    ring = 12,
    cubes = 13,
    BrawlwoodArena = 14,
    ZededIrevir = 15,
};

// Number of maps (values 0 to PlacerStateTypeCount - 1).
inline constexpr int PlacerStateTypeCount = 16;

// The maps by the names the level editor lists them under, in value order.
inline constexpr std::array<std::string_view, PlacerStateTypeCount> PlacerStateTypeNames = {
    "planetCramo", "desert", "hangar",     "spaceport", "island", "forrest", "mountain",       "clouds",
    "boat",        "crater", "chessboard", "castle",    "ring",   "cubes",   "BrawlwoodArena", "ZededIrevir",
};

// The map's name; empty for a value that is not a map (a level file may carry any number).
constexpr std::string_view PlacerStateTypeName(PlacerStateType map) {
    const auto v = static_cast<std::int32_t>(map);
    return v >= 0 && v < PlacerStateTypeCount ? PlacerStateTypeNames[static_cast<std::size_t>(v)] : std::string_view{};
}

}  // namespace bw
