// Turns a species row's body description into a body template: a root with a trunk, legs, neck,
// tail and wings as its plan says, colliders on every part that should flop in a ragdoll, and the
// `headPosition` joint where a head is attached.
#pragma once

#include "content/species/BodyRig.h"

#include <string>

namespace bw {
class GameObject;
class Transform;
}  // namespace bw

namespace bw::species {

class ShapeKit;
struct SpeciesRow;

class BodyBuilder {
public:
    // The template root (named after the species) with its parts; `rig` receives the moving joints.
    static GameObject* Build(const SpeciesRow& row, const ShapeKit& kit, BodyRig& rig);

    // The child path from `root` to `t` ("torso/neck/headPosition").
    static std::string PathOf(const Transform* t, const Transform* root);
};

}  // namespace bw::species
