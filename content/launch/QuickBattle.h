// The quick way into a battle from the command line: a scene that loads the save, makes sure an
// army is deployed (the starter army on a first run) and presses the button of the chosen battle,
// exactly as the singleplayer menu would.
#pragma once

#include "game/catalogue/Animal.h"

#include <string>
#include <vector>

namespace bw::launch {

// `crowd`: N random composites a side on one map, for measuring how the game draws big battles. It
// deploys its army into the save, so it is meant for a data folder of its own.
enum class QuickBattleKind { random, mission, level, crowd };

struct QuickBattleRequest {
    QuickBattleKind kind = QuickBattleKind::random;
    int mission = 1;        // the campaign day, for `mission`
    std::string levelFile;  // the custom level file, for `level`
    int perSide = 200;      // units on each side, for `crowd`
};

inline constexpr int kMaxCrowdPerSide = 1000;

// The two armies of a crowd battle: the same for every run of a build, so runs can be compared.
struct CrowdArmies {
    std::vector<Animal> allies;
    std::vector<Animal> enemies;
};
CrowdArmies MakeCrowdArmies(int perSide);

inline constexpr const char* kQuickBattleScene = "quickBattle";

// Registers the scene kQuickBattleScene for this request (the last registration wins).
void RegisterQuickBattle(QuickBattleRequest request);

}  // namespace bw::launch
