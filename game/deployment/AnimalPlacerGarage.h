// The garage of the headquarters: loads the save when the headquarters opens, places the deployed
// army around its anchor, keeps the units inside the placement box and lets them wander, and lets
// the army menu add, take out, rearrange and reset units and store the arrangement. A player who
// owns no animal goes through the first-army chooser, which grants the starter army by itself.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/catalogue/Animal.h"
#include "game/deployment/AnimalPlacer.h"

#include <cstdint>
#include <vector>

namespace bw {

class GameObject;

class AnimalPlacerGarage : public AnimalPlacer {
public:
    AnimalPlacerGarage() = default;
    AnimalPlacerGarage(const AnimalPlacerGarage&) = default;

    // --- authored
    Ref<Transform> placingPosRef;      // optional: the anchor (else the component's own transform)
    Ref<GameObject> chooseFirstArmy;   // the first-army chooser's template (carries ChooseFirstArmy)

    // The live garage, or null outside the headquarters.
    static AnimalPlacerGarage* instance();

    // The animals a first army is made of: seagull, seagull with a goose head, crow, chicken with a
    // flamingo head, barn owl.
    static const std::vector<Animal>& FirstArmy();

    Transform* GetPlacementAnchor() override;
    Transform* GetPlayerArmyAnchor() override { return GetPlacementAnchor(); }
    void PlaceArmies() override;

    // --- what the army menu and the camera use; all of them act on the live garage's anchor
    // The point moved into the placement box around the anchor (local x and z clamped, y kept).
    static Vector3 CaculateDeployedAnimalPos(Vector3 world);
    // A whole-numbered point of the box (x in [-X, X), z in [-Y, Y)), in the world.
    static Vector3 GetRandomPosInLimit();
    // One owned copy deployed, standing on the anchor; null (logged) when no copy is left.
    static AnimalBody* SpawnInGarage(int32_t bodyID, int32_t headID, Vector3 resetPosition);
    // Destroys the unit and forgets it; false, with nothing changed, when it is not placed.
    static bool RemovePlacedUnit(AnimalBody* unit);
    // Every placed unit stops and stands at its home point again.
    static void ResetPlacedUnits();
    // The placed units become the saved deployment (at where they stand now), saved, and the player
    // is told.
    static void SaveGarageDeployment();
    // A deployment of every owned copy of the first 8 owned entries at random points of the box,
    // stored and saved.
    static void DeployAllOwned();

    // Starts the load unless one runs.
    void BeginLoad();
    // Logs the saved deployment's animals by name.
    void LogDeployment() const;

    // The save is loading and the army not yet placed.
    bool loadingDeployment = false;
    float delyTime = 0.0f;        // next clamping pass
    float nextWanderTime = 0.0f;  // next wander pass

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Routine LoadAndPlace();
    Routine DoShowSelectFirstArmyMenu();
    void SpawnDeploymentInGarage();
};

}  // namespace bw
