/*
 * Keeps the radius, reports a change through ShapeChanged and describes the sphere as an unscaled
 * PrimitiveShape.
 */
#include "engine/physics/SphereCollider.h"

namespace bw {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

PrimitiveShape SphereCollider::shape() const {
    PrimitiveShape s;
    s.kind = PrimitiveShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

}  // namespace bw
