#include "game/persistence/DeployedAnimalInfo.h"

#include "game/persistence/AnimalInfoData.h"
#include "game/persistence/PersistenData.h"

namespace bw {

// The constructor, the template lookups and FindPlaced read units; they are defined with the units
// (game/battle/UnitRecords.cpp).

AnimalInfoData* DeployedAnimalInfo::FindOwned(int32_t bodyID, int32_t headID) {
    for (AnimalInfoData& entry : PersistenData::myAnimals) {
        if (entry.bodyID() == bodyID && entry.headID() == headID) return &entry;
    }
    return nullptr;
}

}  // namespace bw
