#include "game/persistence/DeployedAnimalInfo.h"

#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/persistence/AnimalInfoData.h"
#include "game/persistence/PersistenData.h"

namespace bw {

DeployedAnimalInfo::DeployedAnimalInfo(AnimalBody* unit, int32_t bodyID, int32_t headID, Vector3 resetPosition)
    : _deployedAnimal(unit), _headID(headID), _bodyID(bodyID), _resetPosition(resetPosition) {}

AnimalBody* DeployedAnimalInfo::GetAnimalBody() const { return CTools::GetAnimalBody(_bodyID); }
AnimalHead* DeployedAnimalInfo::GetAnimalHead() const { return CTools::GetAnimalHead(_headID); }

AnimalInfoData* DeployedAnimalInfo::FindOwned(int32_t bodyID, int32_t headID) {
    for (AnimalInfoData& entry : PersistenData::myAnimals) {
        if (entry.bodyID() == bodyID && entry.headID() == headID) return &entry;
    }
    return nullptr;
}

DeployedAnimalInfo* DeployedAnimalInfo::FindPlaced(std::span<DeployedAnimalInfo> placed, const AnimalBody* unit) {
    if (unit == nullptr) return nullptr;
    for (DeployedAnimalInfo& info : placed) {
        if (info._deployedAnimal.get() == unit) return &info;
    }
    return nullptr;
}

}  // namespace bw
