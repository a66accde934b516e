// The garage of the headquarters: loads the save when the headquarters opens, places the deployed
// army around its anchor and keeps the units inside the placement box. A player who owns no animal
// is given the starter army, deployed at random points of the box and saved.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/catalogue/Animal.h"
#include "game/deployment/AnimalPlacer.h"

#include <vector>

namespace bw {

class AnimalPlacerGarage : public AnimalPlacer {
public:
    AnimalPlacerGarage() = default;
    AnimalPlacerGarage(const AnimalPlacerGarage&) = default;

    Ref<Transform> placingPosRef;  // authored, optional: the anchor (else the component's own transform)

    // The live garage, or null outside the headquarters.
    static AnimalPlacerGarage* instance();

    // The animals a first army is made of: seagull, seagull with a goose head, crow, chicken with a
    // flamingo head, barn owl.
    static const std::vector<Animal>& FirstArmy();

    Transform* GetPlacementAnchor() override;
    Transform* GetPlayerArmyAnchor() override { return GetPlacementAnchor(); }
    void PlaceArmies() override;

    // The point moved into the placement box around the anchor (local x and z clamped, y kept).
    Vector3 CaculateDeployedAnimalPos(Vector3 world);
    // A deployment of every owned copy of the first 8 owned entries at random points of the box,
    // stored and saved.
    static void DeployAllOwned();
    // The save is loading and the army not yet placed.
    bool loadingDeployment = false;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Routine LoadAndPlace();
    void SpawnDeploymentInGarage();
    float delyTime = 0.0f;
};

}  // namespace bw
