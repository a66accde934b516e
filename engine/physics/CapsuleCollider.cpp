/*
 * Keeps the capsule's settings, reports accepted changes through ShapeChanged and describes them
 * in shape().
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Debug.h"

namespace bw {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // A bad direction returns before anything is written: with 1 stored, passing 3 logs a warning,
    // keeps 1 and reports no change.
    if (direction < 0 || direction > 2) {
        Debug::LogWarningf("A capsule's direction is 0, 1 or 2, not {}; '{}' keeps {}", direction, name(), direction_);
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

PrimitiveShape CapsuleCollider::shape() const {
    PrimitiveShape s;
    s.kind = PrimitiveShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace bw
