// The saved settings record: audio settings, a few flags and the deployed army.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/serialization/Result.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/DeployedAnimalInfo.h"
#include "game/persistence/DeployedUnit.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bw {

class NrbfClass;
class NrbfGraph;

class SavedSettings {
public:
    // Members in the order the file carries them.
    int32_t graphicQuality = -1;
    float audioVolume = 1.0f;
    std::string onlinePassworld;
    int32_t currentArmySlot = 0;
    std::vector<DeployedUnit> deployedArmy;  // in placement order
    float musicVolume = 0.4f;
    bool menuTutorialDone = false;
    bool ratedOnSteam = false;

    // A saved deployment always keeps its stored positions.
    ArmyPlaceType armyDeployment() const { return ArmyPlaceType::custom; }

    // Replaces the deployment by one slot per body (height dropped), then runs the full save.
    // Refused, logged, when the three lists differ in length.
    void SaveDeployedUnitData(std::span<const int32_t> bodies, std::span<const int32_t> heads,
                              std::span<const Vector3> positions);
    // Drops deployed copies beyond the owned counts, the earliest placed first, and saves the
    // settings; true when a slot was dropped.
    bool TrimDeployedArmy();
    // The same dropping without the save; the other slots keep their order and positions.
    bool DropUnownedUnits();

    // The summed mass of the units placed in the garage right now.
    static int32_t GetAllWeight(std::span<const DeployedAnimalInfo> placed);
    // The summed mass and life of the saved deployment.
    int32_t GetTotalWeight() const;
    int32_t GetallLife() const;

    NrbfGraph ToNrbf() const;
    // Members the record lacks keep their defaults.
    static Result<SavedSettings> FromNrbf(const NrbfGraph& graph);

    friend bool operator==(const SavedSettings&, const SavedSettings&) = default;
};

}  // namespace bw
