/*
 * Stores the hinge's limits, reporting changes through LimitsChanged, and reads its angle from
 * Bullet.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/PhysicsWorld_local.h"

namespace bw {

void HingeJoint::SetUseLimits(bool useLimits) {
    useLimits_ = useLimits;
    LimitsChanged();
}

void HingeJoint::SetLimits(JointLimits limits) {
    limits_ = limits;
    LimitsChanged();
}

float HingeJoint::angle() const {
    const detail::JointSlot* s = slot();
    // No slot, or a constraint of another type, gives null here and an angle of 0.
    auto* hinge = s ? dynamic_cast<btHingeConstraint*>(s->constraint.get()) : nullptr;
    return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace bw
