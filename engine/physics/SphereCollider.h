// A sphere around the collider's centre; its object's largest scale axis scales the radius.
#pragma once

#include "engine/physics/Collider.h"

namespace bw {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius);

    PrimitiveShape shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace bw
