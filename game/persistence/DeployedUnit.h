// One slot of the saved deployment: which animal, and where it stands relative to the placement anchor.
#pragma once

#include "engine/math/Vector3.h"
#include "game/catalogue/Animal.h"

#include <cstdint>

namespace bw {

class NrbfClass;
class NrbfGraph;

class DeployedUnit {
public:
    DeployedUnit() = default;
    DeployedUnit(int32_t body, int32_t head, float x, float y, float z)
        : animal{body, head}, posX(x), posY(y), posZ(z) {}

    Animal animal;
    float posX = 0.0f;
    float posY = 0.0f;  // saved deployments are flat: always stored as 0
    float posZ = 0.0f;

    int32_t body() const { return animal.bodyID; }
    int32_t head() const { return animal.headID; }
    Vector3 position() const { return {posX, posY, posZ}; }
    void SetPos(float x, float y, float z) {
        posX = x;
        posY = y;
        posZ = z;
    }

    // Where this very slot sits in PersistenData::settings's deployedArmy; -1, logged, when it is
    // not one of its slots.
    int32_t GetDeployedArmyIndex() const;

    NrbfClass* ToNrbf(NrbfGraph& graph) const;
    static DeployedUnit FromNrbf(const NrbfClass& record);

    friend bool operator==(const DeployedUnit&, const DeployedUnit&) = default;
};

}  // namespace bw
