// What one simulated battle is: the mode and its level, the player's army, the campaign progress,
// the seed and the data folder it plays on.
#pragma once

#include "game/catalogue/Animal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw::sim {

enum class SimMode { campaign, random, sandbox };

struct BattleSetup {
    SimMode mode = SimMode::campaign;
    int mission = 1;        // campaign: the day
    std::string levelFile;  // sandbox: the custom level file
    // The player's army; empty plays the deployment saved in the data folder.
    std::vector<Animal> army;
    // The campaign progress to play at; unset keeps the saved one (raised to the mission's day).
    std::optional<int32_t> progress;
    uint32_t seed = 0;
    std::string dataDir;    // must exist
    bool realMaps = false;  // the mission's own battlefield when its scene exists
    // Game seconds per frame: the physics step, so every frame runs exactly one fixed step and the
    // units' per-frame steering and the physics advance together, as on a 50 Hz display.
    float step = 1.0f / 50.0f;
    float timeLimit = 600.0f;  // game seconds of fighting before the battle is called a draw
    // The possessed ally fights on its own, as every other ally: nobody plays it here.
    bool autoplay = true;
};

// The mode's name as the results print it.
constexpr const char* ModeName(SimMode mode) {
    return mode == SimMode::random ? "random" : mode == SimMode::sandbox ? "sandbox" : "campaign";
}

}  // namespace bw::sim
