// The red screen flash of a hit taken by the player's own unit, as a unit asks the shell above for it.
#pragma once

#include <string_view>

namespace bw {

class DamageFlash {
public:
    static constexpr std::string_view kServiceName = "damage flash";
    virtual ~DamageFlash() = default;
    // Flashes for a second (a further hit restarts the fade) and rumbles.
    virtual void Damage() = 0;
    virtual bool InDamageEffect() = 0;
};

}  // namespace bw
