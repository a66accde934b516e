// The chosen battle, carried from the headquarters scene into the battle scene: its mode, mission
// number, music, enemy waves, side assignment and base prize. Class-wide data only; whoever starts
// a battle fills it in and the battle scene reads it.
#pragma once

#include "game/persistence/GameModeType.h"
#include "game/persistence/Ondata.h"

#include <cstdint>
#include <vector>

namespace bw {

class GameModeManager {
public:
    GameModeManager() = delete;

    static inline GameModeType gameMode = GameModeType::Campaign;
    // The campaign mission's number; 0 for a random mission, -1 for a custom level.
    static inline int32_t levelIndex = 0;
    // The battle music entry; -1 or out of range plays a random track.
    static inline int32_t musicIndex = -1;
    // The enemy waves in order; Ondata::currentWave is the one being fought.
    static inline std::vector<Ondata> waves;
    // An InvertType value: 0 keeps the standard sides, 1 swaps them.
    static inline int32_t playerSpawnPos = 0;
    static inline int32_t winPrizeSP = 0;

    static bool isMultiplayer() { return gameMode == GameModeType::Multiplayer; }
    // The wave at Ondata::currentWave, or null when there is none.
    static const Ondata* CurrentWave();

    // Back to the values before any battle was chosen.
    static void Reset();
};

}  // namespace bw
