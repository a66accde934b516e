// Puts the armies on a battlefield: the player's saved deployment around the player's anchor, the
// current enemy wave in its formation around the enemy's anchor. Keeps the placed player units,
// counts the living units of a side and brings in the battle HUD when the fight opens. The battle
// modes and the garage editor derive from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/catalogue/factionType.h"
#include "game/persistence/ArmyPlaceType.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bw {

class AnimalBody;
class Transform;

class AnimalPlacer : public Component {
public:
    AnimalPlacer() = default;
    AnimalPlacer(const AnimalPlacer& other) = default;

    // --- class-wide state
    static inline int32_t placeLimitsX = 12;  // half-width of the placement box, along the anchor's right
    static inline int32_t placeLimitsY = 10;  // half-depth of the placement box, along the anchor's forward
    // Cleared when a battle scene opens; set by the mode once the result is decided.
    static inline bool gameEnded = false;

    // The battle camera for the scene, made from the session controller's template, with its
    // transform (null without a controller or template).
    static Transform* CreateBattleCamera();

    // --- placement, overridable by the modes and the garage
    // The placer's own transform.
    virtual Transform* GetPlacementAnchor();
    // The BattlefieldManager's armyPos1 for the standard sides, armyPos2 for inverted ones (the enemy
    // gets the other); null when the object carries no BattlefieldManager.
    virtual Transform* GetPlayerArmyAnchor();
    virtual Transform* GetEnemyArmyAnchor();
    // The battle modes and the garage say how; the base only warns.
    virtual void PlaceArmies();
    // Clears the health bars' end flags and opens the fight.
    virtual void StartFight();
    // The wave at Ondata::currentWave of GameModeManager::waves, in its formation, facing like the
    // enemy anchor. Enemy units are not recorded as placed. Bodies in wave order.
    virtual std::vector<AnimalBody*> SpawnEnemyWave();
    // Where SpawnEnemyWave puts unit `index` of the current wave (a fresh random spot each call for
    // `custom`).
    virtual Vector3 GetEnemyWavePosition(int index);

    // Destroys every placed unit (CTools::deployedAnimals) that still exists and forgets them all.
    void ClearPlacedUnits();
    // The saved deployment, each unit at its stored point in the player anchor's frame. On the first
    // unit that cannot be placed spawning stops; the units placed before it stay and are returned, and
    // the deployment loses the entries that cannot be placed (that one, and any animal not owned or
    // listed more often than owned) while the rest stays as it was, so a save does not lose the army.
    std::vector<AnimalBody*> SpawnDeployedArmy();
    // One owned animal as an ally, recorded in CTools::deployedAnimals with its home position; null
    // (logged) when every owned copy is already out or it cannot be built. The caller positions it.
    static AnimalBody* SpawnOwnedAnimal(int32_t bodyID, int32_t headID, Vector3 resetPosition);
    // Owned copies of the animal not yet placed; 0 (logged with the deployment) when it is not owned.
    static int32_t GetUndeployedCount(int32_t bodyID, int32_t headID);
    // The offset of unit `index` of `count` in the formation, in the anchor's frame (x right, z
    // forward, y 0). `custom` (and any unknown value) is a random spot in the placement box.
    static Vector3 GetFormationOffset(ArmyPlaceType formation, int index, int count);
    // Registered units of the side with life left.
    static int32_t CountAliveUnits(factionType faction);

    // Shows the battle panel and slides the army health bars in.
    Routine ShowBattleHud();

protected:
    // Opening the battle scene: fade cleared, camera created, armies placed, camera aimed.
    void Start() override;
};

}  // namespace bw
