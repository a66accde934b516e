// A box of `size` around the collider's centre, aligned with its object.
#pragma once

#include "engine/physics/Collider.h"

namespace bw {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    PrimitiveShape shape() const override;

private:
    Vector3 size_ = Vector3::one;
};

}  // namespace bw
