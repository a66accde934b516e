/*
 * Finds a slot's place in the saved deployment and converts the slot to and from its stored
 * record.
 */
#include "game/persistence/DeployedUnit.h"

#include "engine/core/Debug.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"

namespace bw {

int32_t DeployedUnit::GetDeployedArmyIndex() const {
    if (PersistenData::settings) {
        const auto& army = PersistenData::settings->deployedArmy;
        for (std::size_t i = 0; i < army.size(); ++i) {
            // Compares addresses, not contents: two slots may hold equal animals and positions,
            // and a copy of a slot is not found.
            if (&army[i] == this) return static_cast<int32_t>(i);
        }
    }
    Debug::LogError("Deployed animals out of bounds!");
    return -1;
}

NrbfClass* DeployedUnit::ToNrbf(NrbfGraph& graph) const {
    return SaveFormat::Builder(graph, "DeployedUnit")
        .Class("animal", *SaveFormat::WriteAnimal(graph, animal))
        .Single("posX", posX)
        .Single("posY", posY)
        .Single("posZ", posZ)
        .Build();
}

DeployedUnit DeployedUnit::FromNrbf(const NrbfClass& record) {
    DeployedUnit unit;
    unit.animal = SaveFormat::ReadAnimal(record.GetClass("animal"));
    // The unit's own value is the fallback, so a missing coordinate stays 0.
    unit.posX = record.GetSingle("posX", unit.posX);
    unit.posY = record.GetSingle("posY", unit.posY);
    unit.posZ = record.GetSingle("posZ", unit.posZ);
    return unit;
}

}  // namespace bw
