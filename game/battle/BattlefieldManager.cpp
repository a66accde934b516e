#include "game/battle/BattlefieldManager.h"

#include "game/battle/ModeControllerFactory.h"
#include "game/core/GameServices.h"

#include "engine/core/Transform.h"

namespace bw {

namespace {
constexpr int kInverted = 1;
}

void BattlefieldManager::Awake() {
    if (ModeControllerFactory* modes = GameService<ModeControllerFactory>()) modes->AttachModeController(*this);
}

Transform* BattlefieldManager::PlayerArmyAnchor(int playerSpawnPos) const {
    return playerSpawnPos == kInverted ? armyPos2.get() : armyPos1.get();
}

Transform* BattlefieldManager::EnemyArmyAnchor(int playerSpawnPos) const {
    return playerSpawnPos == kInverted ? armyPos1.get() : armyPos2.get();
}

}  // namespace bw
