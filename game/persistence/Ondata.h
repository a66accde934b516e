// One enemy wave of a battle: its animals and the formation they stand in.
#pragma once

#include "game/catalogue/Animal.h"
#include "game/persistence/ArmyPlaceType.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bw {

class NrbfClass;
class NrbfGraph;

class Ondata {
public:
    std::vector<Animal> enemyAnimals;
    ArmyPlaceType enemyDeployment = ArmyPlaceType::custom;

    // The index of the wave being fought, in any battle with waves; not stored.
    static inline int32_t currentWave = 0;

    // Moves on to the next of the battle's waves; true while there is one to fight.
    static bool NextWave(std::span<const Ondata> waves);
    // The same over the chosen battle's waves (GameModeManager::waves).
    static bool NextWave();

    NrbfClass* ToNrbf(NrbfGraph& graph) const;
    static Ondata FromNrbf(const NrbfClass& record);

    friend bool operator==(const Ondata&, const Ondata&) = default;
};

}  // namespace bw
