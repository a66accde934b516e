// The quick way into a battle from the command line: a scene that loads the save, makes sure an
// army is deployed (the starter army on a first run) and presses the button of the chosen battle,
// exactly as the singleplayer menu would.
#pragma once

#include <string>

namespace bw::launch {

enum class QuickBattleKind { random, mission, level };

struct QuickBattleRequest {
    QuickBattleKind kind = QuickBattleKind::random;
    int mission = 1;        // the campaign day, for `mission`
    std::string levelFile;  // the custom level file, for `level`
};

inline constexpr const char* kQuickBattleScene = "quickBattle";

// Registers the scene kQuickBattleScene for this request (the last registration wins).
void RegisterQuickBattle(QuickBattleRequest request);

}  // namespace bw::launch
