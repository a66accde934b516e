// The outcome of one simulated battle, printed as a line of text or a JSON object.
#pragma once

#include "app/sim/BattleSetup.h"

#include <cstdint>
#include <string>

namespace bw::sim {

struct BattleResult {
    SimMode mode = SimMode::campaign;
    int mission = 0;  // the day; 0 for a random mission, -1 for a custom level
    uint32_t seed = 0;
    bool won = false;
    bool timeout = false;  // the fight outlasted the time limit and was called off
    bool interrupted = false;  // stopped by a signal; the numbers are those of that moment
    std::string error;     // set when the battle could not be played at all
    std::string saveError;  // set when the save the battle changed could not be written
    std::string map;       // the battlefield's name, and the scene that was played
    std::string scene;
    float durationSeconds = 0.0f;  // game seconds from the fight's opening to the result
    int waves = 0;                 // waves the battle has
    int wavesReached = 0;          // waves that came onto the field
    int allies = 0;                // units each side brought (the enemy: every wave)
    int enemies = 0;
    int alliesLeft = 0;
    int enemiesLeft = 0;
    int kills = 0;
    int spPaid = 0;
    int32_t progressBefore = 0;
    int32_t progressAfter = 0;
    int32_t spBefore = 0;
    int32_t spAfter = 0;
    double wallSeconds = 0.0;  // real time the battle took to simulate

    std::string ToJson() const;
    std::string ToText() const;
};

}  // namespace bw::sim
