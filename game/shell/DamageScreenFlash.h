// The red flash of a hit taken by the player's own unit: the overlay picture "damage" fades out over
// a second (a further hit restarts the fade) and the gamepad rumbles.
#pragma once

#include "game/battle/DamageFlash.h"

namespace bw {

class DamageScreenFlash final : public DamageFlash {
public:
    void Damage() override;
    bool InDamageEffect() override;
};

}  // namespace bw
