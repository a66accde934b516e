// The keyframed motions of a species: `idle`, `walk`, `attack` and `jink` for its body, `idle` and
// `attack` for its head, made from the joints its builders laid out. The body's attack reaches its
// blow at a fifth of the clip, when the game tests for a hit, with the head brought down to the
// height where every other animal can be reached.
#pragma once

#include "content/species/BodyRig.h"
#include "content/species/HeadBuilder.h"

#include <memory>

namespace bw {
class AnimationClip;
}

namespace bw::species {

struct SpeciesRow;

struct BodyClips {
    std::shared_ptr<AnimationClip> idle, walk, attack, jink;
};

struct HeadClips {
    std::shared_ptr<AnimationClip> idle, attack;
};

class SpeciesClips {
public:
    // Share of the attack clip at which the blow lands (the game tests for a hit then).
    static constexpr float kStrikeShare = 0.2f;
    // The head joint comes down to at most this height for the blow.
    static constexpr float kStrikeHeight = 0.95f;
    // ... and at most this far ahead of the body's origin, where the foe it has found stands.
    static constexpr float kStrikeReach = 1.05f;
    // ... but never lower than this.
    static constexpr float kStrikeFloor = 0.4f;
    static constexpr float kJinkLength = 0.36f;
    static constexpr float kHeadAttackLength = 0.45f;

    static BodyClips Body(const SpeciesRow& row, const BodyRig& rig);
    static HeadClips Head(const SpeciesRow& row, const HeadRig& rig);
};

}  // namespace bw::species
