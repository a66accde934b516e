// Carried by every battle scene: the two army anchors; when the scene is built it asks the game modes
// for the current mode's controller on the same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/Playground.h"

namespace bw {

class Transform;

class BattlefieldManager : public Component {
public:
    BattlefieldManager() = default;
    BattlefieldManager(const BattlefieldManager&) = default;

    // --- authored in the scene: where each army stands, and which way it faces
    Ref<Transform> armyPos1;
    Ref<Transform> armyPos2;
    // The ground the units keep to (unbounded unless the map says).
    Playground playground;

    // The battle scene's manager, or null outside a battle.
    static BattlefieldManager* Current();

    // The player's anchor is armyPos1 on the standard side (playerSpawnPos 0) and armyPos2 inverted (1).
    Transform* PlayerArmyAnchor(int playerSpawnPos) const;
    Transform* EnemyArmyAnchor(int playerSpawnPos) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bw
