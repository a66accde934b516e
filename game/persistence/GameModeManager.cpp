/*
 * Resets the chosen battle's shared state and looks up its current wave through the index that
 * Ondata keeps.
 */
#include "game/persistence/GameModeManager.h"

#include "engine/core/StaticReset.h"

#include <cstddef>

namespace bw {

namespace {
const bool g_reset = StaticReset::Register("GameModeManager", [] { GameModeManager::Reset(); });
}  // namespace

void GameModeManager::Reset() {
    (void)g_reset;
    gameMode = GameModeType::Campaign;
    levelIndex = 0;
    musicIndex = -1;
    waves.clear();
    playerSpawnPos = 0;
    winPrizeSP = 0;
}

const Ondata* GameModeManager::CurrentWave() {
    (void)g_reset;
    const int32_t index = Ondata::currentWave;
    if (index < 0 || static_cast<size_t>(index) >= waves.size()) return nullptr;
    // Points into waves itself, so the result must not be kept across Reset or another change to
    // the list.
    return &waves[static_cast<size_t>(index)];
}

}  // namespace bw
