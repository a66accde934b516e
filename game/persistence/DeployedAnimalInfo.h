// A player unit placed on the battlefield or the garage floor: the unit, the animal it was made
// from, and its home position in the placement anchor's frame. Plain data; never saved. What reads
// the unit or the templates is defined with the units (game/battle/UnitRecords.cpp).
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bw {

class AnimalBody;
class AnimalHead;
class AnimalInfoData;

class DeployedAnimalInfo {
public:
    DeployedAnimalInfo() = default;
    DeployedAnimalInfo(AnimalBody* unit, int32_t bodyID, int32_t headID, Vector3 resetPosition);

    Ref<AnimalBody> _deployedAnimal;
    int32_t _headID = -1;
    int32_t _bodyID = -1;
    Vector3 _resetPosition;

    // The catalogue's templates of this animal's two species (null outside the catalogue).
    AnimalBody* GetAnimalBody() const;
    AnimalHead* GetAnimalHead() const;

    // The owned entry of that animal in PersistenData::myAnimals, or null. The pointer is good until
    // the owned list changes.
    static AnimalInfoData* FindOwned(int32_t bodyID, int32_t headID);
    // The record of `unit` among the placed units, or null.
    static DeployedAnimalInfo* FindPlaced(std::span<DeployedAnimalInfo> placed, const AnimalBody* unit);
};

}  // namespace bw
