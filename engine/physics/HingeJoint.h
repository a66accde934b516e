// Lets the body turn about one axis relative to the connected body, within limits when `useLimits`.
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"

namespace bw {

class HingeJoint final : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint& other) = default;

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool useLimits);
    JointLimits limits() const { return limits_; }
    void SetLimits(JointLimits limits);

    // Degrees this joint's body has turned about the axis relative to the connected body since it was
    // joined (positive as Quaternion::AngleAxis turns); 0 while not joined.
    float angle() const;

private:
    bool useLimits_ = false;
    JointLimits limits_;
};

}  // namespace bw
