// Holds the body rigidly to the connected body (or to the world) in the pose they had when joined.
#pragma once

#include "engine/physics/Joint.h"

namespace bw {

class FixedJoint final : public Joint {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint& other) = default;
};

}  // namespace bw
