// Carried by every battle scene: the two army anchors, and the hook that puts the current game mode's
// controller on the same object when the scene is built.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace bw {

class Transform;

class BattlefieldManager : public Component {
public:
    BattlefieldManager() = default;
    BattlefieldManager(const BattlefieldManager&) = default;

    // --- authored in the scene: where each army stands, and which way it faces
    Ref<Transform> armyPos1;
    Ref<Transform> armyPos2;

    // Adds the mode controller for the game mode in force; set by the modes, skipped while unset.
    static inline std::function<void(BattlefieldManager&)> attachModeController;

    // The player's anchor is armyPos1 on the standard side (playerSpawnPos 0) and armyPos2 inverted (1).
    Transform* PlayerArmyAnchor(int playerSpawnPos) const;
    Transform* EnemyArmyAnchor(int playerSpawnPos) const;

protected:
    void Awake() override;
};

}  // namespace bw
