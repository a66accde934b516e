#include "content/effects/BattleEffects.h"

#include "game/battle/CTools.h"

namespace bw::effects {

void ConfigureController(CTools&) {}

}  // namespace bw::effects
