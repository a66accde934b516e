// The session controller's red screen flash, kept by the shell (DamageFlash).
#include "game/battle/CTools.h"
#include "game/battle/DamageFlash.h"
#include "game/core/GameServices.h"

namespace bw {

bool CTools::inDamageEffect() {
    DamageFlash* flash = GameService<DamageFlash>();
    return flash && flash->InDamageEffect();
}

void CTools::Damage() {
    if (DamageFlash* flash = GameService<DamageFlash>()) flash->Damage();
}

}  // namespace bw
