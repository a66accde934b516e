// What a battle unit needs of the battle camera above it: whom the player controls, and where to
// look when that unit lands a hit. The player-control layer provides it.
#pragma once

#include <string_view>

namespace bw {

class AnimalBody;

class BattleCameraLink {
public:
    static constexpr std::string_view kServiceName = "battle camera link";
    virtual ~BattleCameraLink() = default;
    // The unit the player controls, or null.
    virtual AnimalBody* PossessedUnit() = 0;
    // The possessed unit hit `victim`: the camera may lock onto it.
    virtual void LockOnHitTarget(AnimalBody* victim, AnimalBody* attacker) = 0;
};

}  // namespace bw
