/*
 * Keeps track of the live battlefield of the current world and tells which anchor each army uses.
 * Awake publishes the instance and has the mode controller attached, if a factory is available.
 */
#include "game/battle/BattlefieldManager.h"

#include "game/battle/ModeControllerFactory.h"
#include "game/core/GameServices.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {

namespace {
constexpr int kInverted = 1;

struct LiveBattlefield {
    Ref<BattlefieldManager> current;
};
Ref<BattlefieldManager>& Live() { return World::Current().State<LiveBattlefield>().current; }
}  // namespace

BattlefieldManager* BattlefieldManager::Current() { return Live().get(); }

void BattlefieldManager::OnDestroy() {
    // Clears the entry only if it is still this one, so a late destruction cannot erase a newer
    // battlefield.
    if (Live().get() == this) Live() = nullptr;
}

void BattlefieldManager::Awake() {
    // Published first so that Current() already works while the mode controller is being attached.
    Live() = this;
    if (ModeControllerFactory* modes = GameService<ModeControllerFactory>()) modes->AttachModeController(*this);
}

Transform* BattlefieldManager::PlayerArmyAnchor(int playerSpawnPos) const {
    return playerSpawnPos == kInverted ? armyPos2.get() : armyPos1.get();
}

Transform* BattlefieldManager::EnemyArmyAnchor(int playerSpawnPos) const {
    // Mirrors the player's choice: position 1 puts the player at armyPos2 and the enemy at
    // armyPos1; other values do the reverse.
    return playerSpawnPos == kInverted ? armyPos1.get() : armyPos2.get();
}

}  // namespace bw
