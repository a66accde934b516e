// Rules of a battle that reach into the layers above it: a kill counted into the loaded progress
// record, and the pause that multiplayer ignores.
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"
#include "tests/game/battle/FightFixture.h"

namespace bw {
namespace {

using BattleRecords = test::FightTest;

TEST_F(BattleRecords, AKillByThePlayersSideReachesTheLoadedProgressRecord) {
    AnimalBody* killer = Spawn(animalName::wolf, animalName::wolf, factionType::ally, -2, 0);
    AnimalBody* victim = Spawn(animalName::goat, animalName::goat, factionType::enemy, 0, 0);
    victim->GetKilled(killer);  // no record loaded yet: nothing to count into, nothing fails
    PersistenData::gameData = GameData();
    AnimalBody* second = Spawn(animalName::deer, animalName::deer, factionType::enemy, 2, 0);
    second->GetKilled(killer);
    AnimalBody* ally = Spawn(animalName::crow, animalName::crow, factionType::ally, 4, 0);
    ally->GetKilled(second);  // the enemy's kills are not the player's
    EXPECT_EQ(PersistenData::gameData->Kills, 1);
}

TEST_F(BattleRecords, PauseFreezesUnitsExceptInMultiplayer) {
    CTools::isPaused = true;
    GameModeManager::gameMode = GameModeType::Campaign;
    EXPECT_TRUE(CTools::timeStopped());
    GameModeManager::gameMode = GameModeType::Multiplayer;
    EXPECT_FALSE(CTools::timeStopped());
}

}  // namespace
}  // namespace bw
