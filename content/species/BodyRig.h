// The joints of a body template that its clips move, with their paths from the template root.
// The builders fill it in as they make the parts; the clip maker reads the rest pose from it.
#pragma once

#include "content/species/SpeciesShape.h"
#include "engine/math/Quaternion.h"

#include <string>
#include <vector>

namespace bw {
class Transform;
}

namespace bw::species {

struct RigJoint {
    std::string path;            // child path from the root, as clips address it
    Transform* joint = nullptr;  // the template's transform: its local pose is the rest pose
    explicit operator bool() const { return joint != nullptr; }
};

struct RigLeg {
    RigJoint joint;
    float phase = 0.0f;  // share of the gait cycle this leg lags behind (0 or 0.5)
};

// A wing, flipper or fin: its rest pose is the joint's own; `up` and `down` are the local rotations
// at the top and bottom of a full beat.
struct RigWing {
    RigJoint joint;
    Quaternion up;
    Quaternion down;
};

struct BodyRig {
    BodyPlan plan = BodyPlan::Quadruped;
    RigJoint torso;
    RigJoint neck;                // empty when the head sits on the trunk
    std::vector<RigLeg> legs;     // legs, or banks of legs
    std::vector<RigJoint> tail;   // front to back: a tail, a serpent's segments, a fish's tail and fin
    std::vector<RigWing> wings;   // left then right: wings, flippers or fins
    std::vector<RigJoint> claws;  // left then right
    Transform* headPosition = nullptr;
    RigJoint head;                  // the same joint, as clips address it
    bool torsoPivotsAtHip = false;  // bipeds and birds: turning the trunk swings the legs with it
};

}  // namespace bw::species
