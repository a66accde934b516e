// A capsule around the collider's centre: `height` end to end (caps included) along `direction`
// (0 = X, 1 = Y, 2 = Z of its object). A height below twice the radius makes it a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace bw {

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    PrimitiveShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace bw
