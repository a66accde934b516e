// Turns a species row's head description into a head template: a root carrying the collider, a
// `skull` joint with the features, the hinged parts that bite, and the `attackPoint` at the mouth.
#pragma once

#include "content/species/BodyRig.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace bw {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace bw

namespace bw::species {

class ShapeKit;
struct SpeciesRow;

// A part that swings open to bite: a jaw, a beak, a mandible or a trunk.
struct RigHinge {
    RigJoint joint;
    Vector3 axis = Vector3::right;
    float open = 30.0f;  // degrees about `axis` at the widest
};

struct HeadRig {
    RigJoint skull;
    std::vector<RigHinge> bite;
    std::vector<RigJoint> ears;  // ears, feelers and eye stalks, which twitch
    Transform* attackPoint = nullptr;
    std::vector<MeshRenderer*> skinned;  // renderers in the species' skin: they take a foreign body's
};

class HeadBuilder {
public:
    static GameObject* Build(const SpeciesRow& row, const ShapeKit& kit, HeadRig& rig);
};

}  // namespace bw::species
