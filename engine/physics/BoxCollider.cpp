/*
 * Keeps the box's edge lengths and reports each new size through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

namespace bw {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

PrimitiveShape BoxCollider::shape() const {
    PrimitiveShape s;
    s.kind = PrimitiveShape::Kind::Box;
    s.size = size_;
    return s;
}

}  // namespace bw
